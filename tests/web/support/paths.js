// Where the tests find what they drive; the test script sets these.

import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../..', import.meta.url));

export const webFolder = process.env.MORVO_WEB_DIR ?? resolve(root, 'build/wasm/web');
export const nodeToolsFolder =
  process.env.MORVO_WEB_NODE_DIR ?? resolve(root, 'build/wasm/web-build');
export const nativeCli =
  process.env.MORVO_CLI ?? resolve(root, 'build/release/tools/cli/morvo-cli');
export const chromium = process.env.MORVO_CHROMIUM ?? '/usr/bin/chromium';
