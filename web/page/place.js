// An element at a rectangle of the layout, [x, y, width, height] in layout
// pixels, with `unit` CSS pixels to a layout pixel.
export function placeAt(element, [x, y, width, height], unit) {
  Object.assign(element.style, {
    left: `${x * unit}px`,
    top: `${y * unit}px`,
    width: `${width * unit}px`,
    height: `${height * unit}px`,
  });
}
