import { baseUnits, DIALOG_FONT_FAMILY } from './dialog_font.js';

// The two modal boxes: the message box (an information icon, the text, OK)
// and the About box, laid out from its dialog template. While either is open
// the main window takes no taps and no commands.

export function modalIsOpen() {
  return document.querySelector('dialog[open]') !== null;
}

export class MessageBox {
  constructor(element, title) {
    this.element = element;
    this.element.setAttribute('aria-label', title);
    this.element.querySelector('.ok').addEventListener('click', () => this.element.close());
  }

  show(text) {
    this.element.querySelector('#message-text').textContent = text;
    this.element.showModal();
  }
}

export class AboutBox {
  constructor(element, template, fontPixels) {
    this.element = element;
    this.template = template;
    this.fontPixels = fontPixels;
    element.setAttribute('aria-label', template.caption);
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.textContent = template.caption;
    caption.setAttribute('aria-hidden', 'true');
    this.body = document.createElement('div');
    this.body.className = 'body';
    this.controls = template.controls.map((control) => this.makeControl(control));
    this.body.append(...this.controls.map(({ node }) => node));
    element.append(caption, this.body);
  }

  makeControl(control) {
    let node;
    if (control.class === 'BUTTON') {
      node = document.createElement('button');
      node.type = 'button';
      node.textContent = control.text;
      node.addEventListener('click', () => this.element.close());
    } else if (control.image !== undefined) {
      node = document.createElement('img');
      node.src = 'res/icons/morvo-32.png';
      node.alt = '';
      node.style.imageRendering = 'pixelated';
    } else {
      node = document.createElement('p');
      node.textContent = control.text;
    }
    return { node, rect: control.rect };
  }

  // `unit` CSS pixels to a layout pixel.
  place(unit) {
    const base = baseUnits(this.fontPixels);
    const x = (units) => Math.round((units * base.width) / 4) * unit;
    const y = (units) => Math.round((units * base.height) / 8) * unit;
    const [, , width, height] = this.template.rect;
    this.body.style.width = `${x(width)}px`;
    this.body.style.height = `${y(height)}px`;
    this.body.style.font = `${this.fontPixels * unit}px ${DIALOG_FONT_FAMILY}`;
    for (const { node, rect } of this.controls) {
      const [left, top, w, h] = rect;
      Object.assign(node.style, {
        left: `${x(left)}px`,
        top: `${y(top)}px`,
        width: `${x(w)}px`,
        height: `${y(h)}px`,
      });
    }
  }

  show() {
    this.element.showModal();
  }
}
