// The reference Fluent parser reads every built-in catalogue without junk.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";

const [dependencias, mensajes] = process.argv.slice(2);
const { parse } = createRequire(`${dependencias}/node/`)("@fluent/syntax");

for (const idioma of ["es", "en"]) {
  for (const archivo of readdirSync(`${mensajes}/${idioma}`)) {
    const recurso = parse(readFileSync(`${mensajes}/${idioma}/${archivo}`, "utf8"));
    for (const basura of recurso.body.filter((entrada) => entrada.type === "Junk")) {
      console.error(`${idioma}/${archivo}: ${basura.annotations[0].message}\n${basura.content}`);
      process.exitCode = 1;
    }
  }
}
