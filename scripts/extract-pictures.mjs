// Writes each picture of the picture set as an SVG file of its own into the folder given.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";

const folder = process.argv[2];
const source = new URL("../node_modules/@iconify-json/fluent-emoji-flat/icons.json", import.meta.url);
const set = JSON.parse(readFileSync(source, "utf8"));

mkdirSync(folder, { recursive: true });
for (const [name, picture] of Object.entries(set.icons)) {
    const box = `0 0 ${picture.width ?? set.width} ${picture.height ?? set.height}`;
    writeFileSync(`${folder}/${name}.svg`, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box}">${picture.body}</svg>\n`);
}
