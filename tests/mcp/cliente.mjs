// An agent's session through the protocol's official client, which checks every message it gets.
// servidor.cpp runs it in a folder with toma.mp4, and with the note n1 in the queue.
import assert from "node:assert/strict";
import { createRequire } from "node:module";

const [modulos, servidor] = process.argv.slice(2);
const cargar = createRequire(`${modulos}/`);
const { Client } = cargar("@modelcontextprotocol/sdk/client/index.js");
const { StdioClientTransport } = cargar("@modelcontextprotocol/sdk/client/stdio.js");

const cliente = new Client({ name: "pruebas", version: "1" });
const ruido = []; // Whatever came on standard output and was not a response.
cliente.onerror = (error) => ruido.push(error);
await cliente.connect(new StdioClientTransport({ command: servidor, env: process.env }));
assert.equal(cliente.getServerVersion().name, "tovel");
await cliente.ping();
assert.equal((await cliente.listTools()).tools.length, 57);

const proyecto = "clase.tovel";
const pedir = (name, argumentos) =>
  cliente.callTool({ name, arguments: argumentos }, undefined, { timeout: 240_000 });

async function llamar(nombre, argumentos = {}) {
  const resultado = await pedir(nombre, argumentos);
  assert.equal(resultado.isError, false, `${nombre}: ${resultado.content[0].text}`);
  return resultado.structuredContent;
}

await llamar("nuevo", { proyecto, ancho: 320, alto: 240 });
await llamar("clip", { proyecto, medio: "toma.mp4", en: 0 });
await llamar("plantilla", { proyecto, id: "mencion", en: 1.5, duracion: 0.5, campos: { nombre: "Ana" } });
assert.equal((await pedir("volumen", { proyecto, clip: "c1", db: 1e39 })).isError, true);

const [nota] = (await llamar("cola_pendientes", { proyecto })).resultado;
assert.equal(nota.texto, "Quita el principio");
await llamar("cola_estado", { id: nota.id, estado: "en-curso" });
await llamar("quitar_tramo", { proyecto, desde: 0, hasta: "0:01" });
await llamar("cola_estado", { id: nota.id, estado: "hecha", detalle: "quitado el primer segundo" });
assert.equal((await llamar("cola_ver", { id: nota.id })).historial.length, 2);
assert.deepEqual(await llamar("cola_pendientes"), { resultado: [] });

await llamar("render", { proyecto, salida: "clase.mp4" });
await llamar("cola_avisar", { texto: "Listo", proyecto });
const { renders, actividad } = await llamar("estado", { proyecto });
assert.deepEqual([renders[0].resultado, renders[0].por, actividad], ["hecho", "tovel-mcp", null]);

for (const informe of ["info", "validar", "marcadores", "catalogo", "estilos", "musica", "proyectos", "voz_presets"]) {
  await llamar(informe, { proyecto });
}

await cliente.close();
assert.deepEqual(ruido, []);
