#!/usr/bin/env python3
"""Writes a C++ file that stands in for a shared library's functions, so that a program can be
linked without the library and open it on the first call of one of them.

Each exported function of the library gets a function of the same name that jumps through a
slot. A slot first holds a loader: it keeps every argument register, opens the library by its
soname (found on the program's own search path, RTLD_LOCAL, so its dependencies stay out of the
program's symbol scope), looks the function up, puts it in the slot and jumps to it. Later calls
cost one indirect jump.

    lazy_library_stubs.py LIBRARY SONAME NAME OUTPUT      (SONAME "-": the library's own)
"""
import os
import re
import subprocess
import sys

library, soname, name, output = sys.argv[1:5]
if soname == "-":  # read from the library
    dynamic = subprocess.run(["readelf", "-d", library], check=True, capture_output=True, text=True).stdout
    found = re.search(r"\(SONAME\)\s+Library soname: \[([^\]]+)\]", dynamic)
    if not found:
        sys.exit(f"lazy_library_stubs: {library} has no soname")
    soname = found.group(1)
if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
    sys.exit(f"lazy_library_stubs: not an identifier: {name}")

listing = subprocess.run(["nm", "-D", "--defined-only", "--format=posix", library],
                         check=True, capture_output=True, text=True).stdout
symbols = []
for line in listing.splitlines():
    fields = line.split()
    # Global functions only: weak ones (inline functions, templates) are the caller's own.
    if len(fields) >= 2 and fields[1] == "T":
        symbol = fields[0].split("@")[0]
        if re.fullmatch(r"[A-Za-z_.$][A-Za-z0-9_.$]*", symbol) and symbol not in symbols:
            symbols.append(symbol)
if not symbols:
    sys.exit(f"lazy_library_stubs: {library} exports no function")

slots = f"{name}_lazy_slots"
common = f"{name}_lazy_common"
resolve = f"{name}_lazy_resolve"
asm = [".text"]
for i, symbol in enumerate(symbols):
    asm += [f".globl {symbol}", f".type {symbol}, @function", f"{symbol}:",
            f"    jmp *{slots}+{8 * i}(%rip)", f".size {symbol}, .-{symbol}",
            f"{name}_lazy_entry_{i}:", f"    pushq ${i}", f"    jmp {common}"]
# On entry the index lies on the stack above the caller's return address. Kept: the integer
# and vector argument registers and %rax (the vector count of a variadic call).
saved = ["%rdi", "%rsi", "%rdx", "%rcx", "%r8", "%r9", "%rax"]
asm += [f"{common}:"]
asm += [f"    pushq {r}" for r in saved]
asm += ["    subq $136, %rsp"]
asm += [f"    movdqu %xmm{k}, {16 * k}(%rsp)" for k in range(8)]
asm += [f"    movq {136 + 8 * len(saved)}(%rsp), %rdi", f"    call {resolve}", "    movq %rax, %r11"]
asm += [f"    movdqu {16 * k}(%rsp), %xmm{k}" for k in range(8)]
asm += ["    addq $136, %rsp"]
asm += [f"    popq {r}" for r in reversed(saved)]
asm += ["    addq $8, %rsp", "    jmp *%r11", ".data", ".balign 8", f".globl {slots}",
        f".hidden {slots}", f"{slots}:"]
asm += [f"    .quad {name}_lazy_entry_{i}" for i in range(len(symbols))]
asm += [".text"]

asm_text = "\n".join('    "' + line + '\\n"' for line in asm)
names = ",\n".join(f'    "{s}"' for s in symbols)
text = f"""// Generated from {soname}: stands in for its {len(symbols)} functions and opens it on the first call.
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {{
const char *const symbolNames[] = {{
{names}
}};
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
void *library = nullptr;

// Opened as the loader would open a dependency of the object holding these stand-ins: on its
// search path (its run path among it). dlopen alone searches its caller's, and a sanitizer's
// dlopen calls from the sanitizer's library.
void *openLibrary(void *self, std::string &failure)
{{
    if (void *found = dlopen("{soname}", RTLD_NOW | RTLD_LOCAL))
        return found;
    failure = dlerror();
    Dl_info info;
    struct link_map *object = nullptr;
    if (!dladdr1(self, &info, reinterpret_cast<void **>(&object), RTLD_DL_LINKMAP) || !object)
        return nullptr;
    Dl_serinfo size;
    if (dlinfo(object, RTLD_DI_SERINFOSIZE, &size) != 0)
        return nullptr;
    std::vector<char> buffer(size.dls_size);
    auto *paths = reinterpret_cast<Dl_serinfo *>(buffer.data());
    *paths = size;
    if (dlinfo(object, RTLD_DI_SERINFO, paths) != 0)
        return nullptr;
    for (unsigned int i = 0; i < paths->dls_cnt; ++i) {{
        const std::string path = std::string(paths->dls_serpath[i].dls_name) + "/{soname}";
        if (void *found = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return found;
    }}
    return nullptr;
}}
}} // namespace

extern "C" {{
extern void *{slots}[];

__attribute__((visibility("hidden"), used)) void *{resolve}(unsigned long index)
{{
    pthread_mutex_lock(&lock);
    if (!library) {{
        std::string failure;
        library = openLibrary(reinterpret_cast<void *>(&{resolve}), failure);
        if (!library) {{
            std::fprintf(stderr, "Cannot load %s: %s\\n", "{soname}", failure.c_str());
            std::abort();
        }}
    }}
    void *function = dlsym(library, symbolNames[index]);
    if (!function) {{
        std::fprintf(stderr, "%s has no %s\\n", "{soname}", symbolNames[index]);
        std::abort();
    }}
    __atomic_store_n(&{slots}[index], function, __ATOMIC_RELEASE);
    pthread_mutex_unlock(&lock);
    return function;
}}
}}

__asm__(
{asm_text}
);
"""
with open(output + ".tmp", "w") as f:
    f.write(text)
os.replace(output + ".tmp", output)
