// Starts one of the game's programs in its page: fetches the program and
// the files it finds installed on a desktop, the fonts it draws with and its
// icon (all stored gzipped, unpacked here, so that any plain web server
// serves them small), puts those files where the program looks for them,
// and shows the page's notes while it loads and after it has ended.
"use strict";

async function fabroFetch(name) {
    const answer = await fetch(name + ".gz");
    if (!answer.ok)
        throw new Error(name + ": " + answer.status + " " + answer.statusText);
    const unpacked = answer.body.pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

function fabroShow(id, shown) {
    document.getElementById(id).hidden = !shown;
}

// files: [name in the site, path in the program's files] for each.
async function fabroStart(program, files) {
    const canvas = document.getElementById("ekran");
    document.getElementById("od-nowa").addEventListener("click", () => location.reload());
    globalThis.fabroEnded = () => {
        canvas.style.visibility = "hidden";
        fabroShow("koniec", true);
        document.getElementById("od-nowa").focus();
    };
    try {
        const [code, wasm, ...contents] = await Promise.all(
            [program + ".js", program + ".wasm", ...files.map(f => f[0])].map(fabroFetch));
        // The program's JavaScript defines createQtAppInstance.
        const script = document.createElement("script");
        script.src = URL.createObjectURL(new Blob([code], {type: "text/javascript"}));
        await new Promise((loaded, failed) => {
            script.onload = loaded;
            script.onerror = () => failed(new Error(program + ".js"));
            document.head.appendChild(script);
        });
        // The module, for the page's tests too (fabroWidgets()).
        globalThis.fabroModule = {
            wasmBinary: wasm,
            qtContainerElements: [canvas],
            preRun: [module => files.forEach(([, path], i) => {
                let folder = "";
                for (const part of path.split("/").slice(1, -1)) {
                    folder += "/" + part;
                    if (!module.FS.analyzePath(folder).exists)
                        module.FS.mkdir(folder);
                }
                module.FS.writeFile(path, contents[i]);
            })],
            onRuntimeInitialized: () => {
                fabroShow("wczytywanie", false);
                canvas.focus();
            },
            onAbort: what => fabroFailed(program, what),
        };
        await createQtAppInstance(globalThis.fabroModule);
    } catch (e) {
        fabroFailed(program, e);
    }
}

function fabroFailed(program, what) {
    console.error(what);
    fabroShow("wczytywanie", false);
    document.getElementById("koniec-tekst").textContent =
        "Nie udało się uruchomić programu " + program + " (" + what + ").";
    fabroShow("koniec", true);
}
