// A page the service worker did not serve is not cross-origin isolated, and
// its search runs on one thread. Once the service worker takes the page
// over, the page is loaded again through it, isolated, at a moment no
// command is running; the game comes back as after any reload.

// Returns what to call whenever the page becomes idle; onReload is called
// the moment before the page loads itself again.
export function reloadOnceServed(isIdle, onReload) {
  const serviceWorker = navigator.serviceWorker;
  if (!('crossOriginIsolated' in self) || self.crossOriginIsolated) return () => {};
  if (!serviceWorker || serviceWorker.controller) return () => {};
  let served = false;
  const reloadIfDue = () => {
    if (!served || !isIdle()) return;
    onReload();
    location.reload();
  };
  serviceWorker.addEventListener('controllerchange', () => {
    served = true;
    reloadIfDue();
  });
  return reloadIfDue;
}
