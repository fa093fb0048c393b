// The language the page speaks: `?lang=` for this visit, else the first of
// the browser's languages that has a catalogue, else English (null). A tag
// matches a catalogue by its language and region (pt-BR: pt_BR) or script,
// or by its language alone (de-DE: de), each name followed by the catalogue
// that stands in for it where it has none of its own (the layout's
// languageStandIns: zh-HK and zh-Hant: zh_TW; zh: zh_CN; pt-PT: pt_BR).

// A subtag as catalogues name it: a script (four letters) capitalised, a
// region in capitals.
const cased = (subtag) =>
  subtag.length === 4
    ? subtag[0].toUpperCase() + subtag.slice(1).toLowerCase()
    : subtag.toUpperCase();

function catalogueNames(tag, standIns) {
  const [language, ...subtags] = tag.toLowerCase().replaceAll('_', '-').split('-');
  const names = [...subtags.map((subtag) => `${language}_${cased(subtag)}`), language];
  return names.flatMap((name) => [name, standIns[name]]).filter(Boolean);
}

export function chooseLanguage(tags, available, standIns) {
  for (const tag of tags) {
    const name = catalogueNames(tag, standIns).find((candidate) => available.includes(candidate));
    if (name) return name;
  }
  return null;
}

export function pageLanguage(available, standIns) {
  const chosen = new URLSearchParams(location.search).get('lang');
  return chooseLanguage(chosen ? [chosen] : navigator.languages, available, standIns);
}

// The catalogue's name as a language tag for <html lang>: pt_BR is pt-BR.
export function languageTag(name) {
  return name ? name.replace('_', '-') : 'en';
}

// The page's translation of a text of res/: the one the catalogue gives,
// or the text itself; every text is itself when there is no catalogue or it
// cannot be read.
export async function loadTranslator(name) {
  const translations = name
    ? await fetch(`locale/${name}.json`)
        .then((response) => (response.ok ? response.json() : {}))
        .catch(() => ({}))
    : {};
  return (text) => (Object.hasOwn(translations, text) ? translations[text] : text);
}
