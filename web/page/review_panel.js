// The review of the game in a panel beside the board: while the worker
// reviews, how far it has come; then the line chart and a table of the
// game's turns, one named row a turn (its move number heads the row).
// Choosing a row shows the board after that turn; the board takes no taps
// while the panel is open (an open dialog holds the window's input), and
// the game's own board comes back when the panel closes.

import { reviewChart } from './review_chart.js';

export class ReviewPanel {
  // texts: { title, closeText }; showBoard(cells) shows a board of the
  // review, onClose() the game's board again.
  constructor(element, { title, closeText, showBoard, onClose }) {
    this.element = element;
    this.showBoard = showBoard;
    this.title = title;
    const heading = document.createElement('h2');
    heading.id = 'review-title';
    heading.textContent = title;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.textContent = closeText;
    const closed = () => {
      element.close();
      onClose();
    };
    close.addEventListener('click', closed);
    this.progress = document.createElement('p');
    this.progress.className = 'progress';
    this.body = document.createElement('div');
    this.body.className = 'review-body';
    element.append(heading, close, this.progress, this.body);
    // Escape closes it wherever the focus is, as the board takes no keys meanwhile.
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && element.open) closed();
    });
  }

  showProgress(text) {
    if (!this.element.open) {
      this.body.replaceChildren();
      this.element.show();
    }
    this.progress.hidden = false;
    this.progress.textContent = text;
  }

  // review: the worker's { headings, rows, chart, texts }.
  show(review) {
    if (!this.element.open) this.element.show();
    this.progress.hidden = true;
    const key = `${review.texts.search} – – –, ${review.texts.exact} ———`;
    const chart = reviewChart(review.chart, review.rows.length, `${this.title}: ${key}`);
    const legend = document.createElement('p');
    legend.className = 'legend';
    legend.setAttribute('aria-hidden', 'true');
    legend.textContent = key;
    this.body.replaceChildren(chart, legend, this.table(review));
    this.body.querySelector('tbody tr')?.focus();
  }

  table({ headings, rows }) {
    const table = document.createElement('table');
    const caption = document.createElement('caption');
    caption.textContent = this.title;
    caption.className = 'offscreen';
    const head = document.createElement('tr');
    for (const heading of headings) head.append(cellOf('th', heading, { scope: 'col' }));
    const body = document.createElement('tbody');
    body.append(...rows.map((row) => this.row(row)));
    table.append(caption, document.createElement('thead'), body);
    table.tHead.append(head);
    return table;
  }

  row({ cells, biggestLoss, board }) {
    const tr = document.createElement('tr');
    tr.tabIndex = 0;
    if (biggestLoss) tr.className = 'loss';
    tr.append(
      cellOf('th', cells[0], { scope: 'row' }),
      ...cells.slice(1).map((c) => cellOf('td', c)),
    );
    const choose = () => {
      for (const other of tr.parentElement.children) other.removeAttribute('aria-current');
      tr.setAttribute('aria-current', 'true');
      this.showBoard(board);
    };
    tr.addEventListener('click', choose);
    tr.addEventListener('keydown', (event) => {
      const step = { ArrowUp: 'previousElementSibling', ArrowDown: 'nextElementSibling' }[
        event.key
      ];
      if (step) {
        event.preventDefault();
        tr[step]?.focus();
      } else if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        choose();
      }
    });
    return tr;
  }
}

function cellOf(name, text, attributes = {}) {
  const cell = document.createElement(name);
  cell.textContent = text;
  for (const [key, value] of Object.entries(attributes)) cell.setAttribute(key, value);
  return cell;
}
