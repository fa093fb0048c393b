// The review's line chart as SVG: the player's prospects turn by turn, the
// level search's preference before the solver's reach (dashed, in the
// search's own units) and the exact final score after it (solid, in discs),
// each scaled to its own largest value about the middle line, the biggest
// losses marked with a ring. Every turn has the same width.

const SVG = 'http://www.w3.org/2000/svg';
const TURN_WIDTH = 8;
const HEIGHT = 80;
const LOSS_RADIUS = 3.5;

function svgNode(name, attributes) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  return node;
}

// Where each point of `points` goes: x by its turn, y by its value against
// the largest of the series.
function placed(points) {
  const largest = Math.max(1, ...points.map((p) => Math.abs(p.value)));
  const half = HEIGHT / 2 - LOSS_RADIUS - 1;
  return points.map((p) => ({
    ...p,
    x: (p.turn + 0.5) * TURN_WIDTH,
    y: HEIGHT / 2 - (p.value / largest) * half,
  }));
}

function line(points, className) {
  return svgNode('polyline', {
    class: className,
    points: points.map((p) => `${p.x.toFixed(1)},${p.y.toFixed(1)}`).join(' '),
  });
}

// `chart` the review's points, `turns` the number of turns, `label` what a
// screen reader is told of the picture.
export function reviewChart(chart, turns, label) {
  const width = Math.max(1, turns) * TURN_WIDTH;
  const svg = svgNode('svg', {
    viewBox: `0 0 ${width} ${HEIGHT}`,
    preserveAspectRatio: 'none',
    role: 'img',
    'aria-label': label,
    class: 'review-chart',
  });
  svg.append(
    svgNode('line', { class: 'middle', x1: 0, y1: HEIGHT / 2, x2: width, y2: HEIGHT / 2 }),
  );
  const search = placed(chart.filter((p) => !p.exact));
  const exact = placed(chart.filter((p) => p.exact));
  svg.append(line(search, 'search'), line(exact, 'exact'));
  for (const point of [...search, ...exact].filter((p) => p.biggestLoss)) {
    svg.append(svgNode('circle', { class: 'loss', cx: point.x, cy: point.y, r: LOSS_RADIUS }));
  }
  return svg;
}
