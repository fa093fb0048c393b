// The browser's own accessibility tree (chromium's, through the DevTools
// protocol), as screen readers get it.

export async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textOf = (node) =>
    node.role?.value === 'StaticText'
      ? (node.name?.value ?? '')
      : (node.childIds ?? []).map((id) => textOf(byId.get(id) ?? {})).join('');
  return {
    // Names of the nodes with `role`, in tree order.
    names: (role) =>
      nodes.filter((n) => n.role?.value === role && !n.ignored).map((n) => n.name?.value ?? ''),
    // The names of the nodes with `role`, checked and unchecked.
    checkedNames: (role) => {
      const named = nodes.filter((n) => n.role?.value === role && !n.ignored);
      const isChecked = (n) =>
        n.properties?.some((p) => p.name === 'checked' && p.value.value === 'true');
      return {
        checked: named.filter(isChecked).map((n) => n.name?.value),
        unchecked: named.filter((n) => !isChecked(n)).map((n) => n.name?.value),
      };
    },
    // The text inside the first node with `role`.
    text: (role) => {
      const node = nodes.find((n) => n.role?.value === role && !n.ignored);
      return node ? textOf(node) : null;
    },
    // The name of the control in focus (the page itself reports focus too).
    focusedName: () =>
      nodes
        .filter((n) => n.role?.value !== 'RootWebArea')
        .find((n) => n.properties?.some((p) => p.name === 'focused' && p.value.value))?.name?.value,
  };
}
