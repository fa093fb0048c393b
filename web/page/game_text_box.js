// The box that stands in for the clipboard where the browser refuses it: a
// text field, OK and Cancel. Asked for a game, it takes what the player
// pastes or types; shown a text, it holds it chosen, for the player to copy.
// Its field and Cancel are named in the page (index.html), where their names
// are translated; the field shows its name until something is in it.

export class GameTextBox {
  constructor(element, translate) {
    this.element = element;
    this.field = element.querySelector('textarea');
    this.field.placeholder = this.field.getAttribute('aria-label');
    const ok = element.querySelector('.ok');
    ok.textContent = translate(ok.textContent);
    const cancel = element.querySelector('.cancel');
    cancel.textContent = cancel.getAttribute('aria-label');
    ok.addEventListener('click', () => this.close(this.field.value));
    cancel.addEventListener('click', () => this.close(null));
    element.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.close(null);
    });
  }

  // Resolves to the text in the field at OK, or null at Cancel or Escape.
  ask(title) {
    return this.open(title, '', false);
  }

  // Resolves once the box is closed.
  show(title, text) {
    return this.open(title, text, true).then(() => null);
  }

  open(title, text, readOnly) {
    this.element.setAttribute('aria-label', title);
    this.field.value = text;
    this.field.readOnly = readOnly;
    this.element.querySelector('.cancel').hidden = readOnly;
    this.element.showModal();
    this.field.focus();
    this.field.select();
    return new Promise((resolve) => (this.answer = resolve));
  }

  close(text) {
    this.element.close();
    this.answer?.(text);
    this.answer = null;
  }
}
