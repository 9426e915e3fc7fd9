// Writes the shapes of the icons that the art recipes name, so that the game need not read
// thousands. Faulty recipes are passed over here; the content tests report them.
//
//   node extract_icons.js ICON_SET.json ART_FOLDER OUTPUT.json

const fs = require('fs');
const path = require('path');

const [iconSet, artFolder, output] = process.argv.slice(2);
const { icons, aliases = {} } = JSON.parse(fs.readFileSync(iconSet, 'utf8'));
const shapes = {};

for (const file of fs.readdirSync(artFolder).filter((name) => name.endsWith('.json')).sort()) {
  const text = fs.readFileSync(path.join(artFolder, file), 'utf8');
  for (const [, recipe] of text.matchAll(/:\s*"([^"]*)"/g)) {
    const [first, ...rest] = recipe.trim().split(/ +/);
    const badges = rest.filter((word) => word.startsWith('+')).map((word) => word.slice(1));
    for (const name of [first, ...badges]) {
      const body = (icons[name] ?? icons[aliases[name]?.parent])?.body;
      if (body) shapes[name] = body.replaceAll('currentColor', '#fff');
    }
  }
}

fs.writeFileSync(output, JSON.stringify(shapes));
