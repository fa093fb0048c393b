// The pixels of the committed cell bitmaps (8-bit, palette, bottom-up rows)
// and of screenshots (PNG), as [r, g, b] lookups.

import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';

const resFolder = fileURLToPath(new URL('../../../res/', import.meta.url));

export function readCellBitmap(name) {
  const file = readFileSync(resolve(resFolder, 'bitmaps', `${name}.bmp`));
  const dataOffset = file.readUInt32LE(10);
  const headerSize = file.readUInt32LE(14);
  const width = file.readInt32LE(18);
  const height = file.readInt32LE(22);
  const paletteOffset = 14 + headerSize;
  const stride = Math.ceil(width / 4) * 4;
  return {
    width,
    height,
    pixel(x, y) {
      const index = file[dataOffset + (height - 1 - y) * stride + x];
      const entry = paletteOffset + 4 * index;
      return [file[entry + 2], file[entry + 1], file[entry]];
    },
  };
}

export function readScreenshot(buffer) {
  const png = PNG.sync.read(buffer);
  return {
    width: png.width,
    height: png.height,
    pixel(x, y) {
      const i = 4 * (y * png.width + x);
      return [png.data[i], png.data[i + 1], png.data[i + 2]];
    },
  };
}
