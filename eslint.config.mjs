// The linter of the project's JavaScript: the recommended rules (undefined and
// unused names among them), with the globals of where each file runs.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/', '**/node_modules/'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    rules: { 'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }] },
  },
  { files: ['web/page/**/*.js'], languageOptions: { globals: globals.browser } },
  {
    files: ['web/page/worker.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.worker, createMorvoModule: 'readonly' } },
  },
  {
    files: ['web/page/service_worker.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.serviceworker, morvoCachedFiles: 'readonly' },
    },
  },
  // Tests and benchmarks run in node and hand functions to the page, which run there.
  {
    files: ['tests/web/**/*.js', 'bench/web/**/*.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
