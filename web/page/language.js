// The language the page speaks: `?lang=` for this visit, else the first of
// the browser's languages that has a catalogue, else English (null). A tag
// matches a catalogue by its language and region (pt-BR: pt_BR), by its
// Chinese script (zh-Hant: zh_TW), or by its language alone (de-DE: de; zh:
// zh_CN).

const CHINESE = { zh: 'zh_CN', 'zh-hans': 'zh_CN', 'zh-hant': 'zh_TW' };

function catalogueNames(tag) {
  const [language, second] = tag.toLowerCase().replaceAll('_', '-').split('-');
  const names = [];
  if (second) names.push(`${language}_${second.toUpperCase()}`, CHINESE[`${language}-${second}`]);
  names.push(language, CHINESE[language]);
  return names.filter(Boolean);
}

export function chooseLanguage(tags, available) {
  for (const tag of tags) {
    const name = catalogueNames(tag).find((candidate) => available.includes(candidate));
    if (name) return name;
  }
  return null;
}

export function pageLanguage(available) {
  const chosen = new URLSearchParams(location.search).get('lang');
  return chooseLanguage(chosen ? [chosen] : navigator.languages, available);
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
