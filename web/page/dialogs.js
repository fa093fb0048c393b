import { baseUnits } from './dialog_font.js';
import { placeAt } from './place.js';

// The two modal boxes: the message box (an information icon, the text, OK)
// and the About box, laid out from its dialog template. While either is open
// the main window takes no taps and no commands.

export function modalIsOpen() {
  return document.querySelector('dialog[open]') !== null;
}

export class MessageBox {
  constructor(element, title, translate) {
    this.element = element;
    this.element.setAttribute('aria-label', title);
    const ok = this.element.querySelector('.ok');
    ok.textContent = translate(ok.textContent);
    ok.addEventListener('click', () => this.element.close());
  }

  show(text) {
    this.element.querySelector('#message-text').textContent = text;
    this.element.showModal();
  }
}

export class AboutBox {
  // font: { pixels, letters, family }, the pixel size of the template's
  // font, the letters its base units are measured over and its families.
  constructor(element, template, font) {
    this.element = element;
    this.template = template;
    this.font = font;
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
    const base = baseUnits(this.font);
    const x = (units) => Math.round((units * base.width) / 4);
    const y = (units) => Math.round((units * base.height) / 8);
    const pixels = ([left, top, width, height]) => [x(left), y(top), x(width), y(height)];
    const [, , width, height] = pixels(this.template.rect);
    this.body.style.width = `${width * unit}px`;
    this.body.style.height = `${height * unit}px`;
    this.body.style.font = `${this.font.pixels * unit}px ${this.font.family}`;
    for (const { node, rect } of this.controls) placeAt(node, pixels(rect), unit);
  }

  show() {
    this.element.showModal();
  }
}
