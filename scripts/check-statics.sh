#!/usr/bin/env bash
# Lists mutable state that outlives a run: a run's state lives in the run (zk::RunState's parts),
# so anything else that keeps changing values for the whole process must say why, in a comment
# block right above it with a line holding the marker "Process-wide:". Fails if one lacks it.
#
# What counts, in the C++ files of the folders below (a grep, not a compiler, so it is kept plain):
#  - a `static` or `thread_local` declaration that is not constexpr or const and has no '(' before
#    its first '=', '{' or ';' (the parenthesis tells a function from a variable): static data
#    members, `static inline` members and function-local statics alike;
#  - a definition at namespace scope (no brace open around it but a namespace's) that starts with
#    a type and a name and ends in '=', '{' or ';', is not const, constexpr, extern (a declaration:
#    its definition is checked), a using, a type or a template, and has no '(' before that end.
# Lines inside an open parenthesis (parameter lists) and raw string literals are not code here.
# Missed on purpose: a static made with parentheses (`static Foo foo(1);`, read as a function) and
# a declaration spread over several lines before its name. Use braces for such a variable.
# Usage: scripts/check-statics.sh [folder...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=(Engine Script TranslationImporter App Server)
mapfile -t files < <(git ls-files -- "${folders[@]/%//*.h}" "${folders[@]/%//*.cpp}")
[[ ${#files[@]} -gt 0 ]] || exit 0

awk '
FNR == 1 { depth = 0; parens = 0; marked = 0; nsnext = 0; raw = 0 }

# The code of a line, its comments, strings and characters blanked, so braces in them do not count.
function code(line,    out) {
    out = line
    gsub(/\\./, "", out)
    gsub(/"[^"]*"/, "\"\"", out)
    gsub(/'"'"'[^'"'"']*'"'"'/, "0", out)
    sub(/\/\/.*/, "", out)
    return out
}

function atNamespaceScope(    i) {
    for (i = 1; i <= depth; i++) if (kind[i] != "namespace") return 0
    return 1
}

function mutableStatic(c) {
    if (c !~ /(^|[^A-Za-z0-9_])(static|thread_local)[ \t]/) return 0
    if (c ~ /static_(cast|assert)/ && c !~ /(^|[^A-Za-z0-9_])static[ \t]/) return 0
    if (c ~ /(^|[^A-Za-z0-9_])(constexpr|const|consteval|constinit[ \t]+const)[ \t]/) return 0
    return declaresVariable(c)
}

# True when the declaration ends its name with =, { or ; before any parenthesis.
function declaresVariable(c,    head) {
    if (c ~ /(^|[^A-Za-z0-9_])operator[^A-Za-z0-9_]/) return 0
    head = c
    if (match(head, /[={;]/) == 0) return 0
    head = substr(head, 1, RSTART - 1)
    if (head ~ /\(/) return 0
    return head ~ /[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?[ \t]*$/
}

function namespaceVariable(c) {
    if (!atNamespaceScope()) return 0
    if (c !~ /^[ \t]*[A-Za-z_]/) return 0
    if (c ~ /^[ \t]*(const|constexpr|inline[ \t]+constexpr|inline[ \t]+const|using|typedef|struct|class|union|enum|template|namespace|friend|return|static_assert|extern|public|private|protected|case|default|#)/) return 0
    if (c ~ /^[ \t]*(static[ \t]|thread_local[ \t])/) return 0
    # A type and a name at least: "T name", "T* name", "ns::T<..> Class::name".
    if (c !~ /[A-Za-z0-9_>*&][ \t*&]+[A-Za-z_][A-Za-z0-9_:]*(\[[^]]*\])?[ \t]*[={;]/) return 0
    return declaresVariable(c)
}

# The lines of a raw string literal are text, not code.
raw {
    if ($0 ~ /\)"/) raw = 0
    next
}

{
    c = code($0)
    if (c ~ /R""/ && $0 ~ /R"[^(]*\(/ && $0 !~ /R"[^(]*\(.*\)"/) {
        raw = 1
        sub(/R"[^(]*\(.*/, "R\"\"", c)
    }
    if ($0 ~ /^[ \t]*\/\//) {
        if ($0 ~ /Process-wide:/) marked = 1
        next
    }
    # A line inside an open parenthesis continues a call or a parameter list.
    if (!parens && c !~ /^[ \t]*#/ && (mutableStatic(c) || namespaceVariable(c)) && !marked) {
        printf "%s:%d: %s\n", FILENAME, FNR, $0
        found++
    }
    marked = 0
    # Braces: a namespace or an extern "C" block opened on this line (or the line before, its
    # brace on a line of its own) is counted as a namespace; every other brace as code.
    isNamespace = (c ~ /(^|[^A-Za-z0-9_])namespace([ \t]+[A-Za-z_:][A-Za-z0-9_:]*)?[ \t]*(\{|$)/ ||
                   c ~ /^[ \t]*extern[ \t]+""[ \t]*(\{|$)/)
    for (i = 1; i <= length(c); i++) {
        ch = substr(c, i, 1)
        if (ch == "{") {
            kind[++depth] = (isNamespace || nsnext) ? "namespace" : "code"
            isNamespace = 0
            nsnext = 0
        } else if (ch == "}" && depth > 0) {
            depth--
        } else if (ch == "(") {
            parens++
        } else if (ch == ")" && parens > 0) {
            parens--
        }
    }
    if (isNamespace && c !~ /\{/) nsnext = 1
    else if (c ~ /[^ \t]/) nsnext = 0
}

END {
    if (found) {
        printf "check-statics: %d mutable static(s) without a \"Process-wide:\" comment above them.\n", found > "/dev/stderr"
        print "A run'"'"'s state belongs in a part of zk::RunState; state that is truly of the process says why in a comment above it beginning \"Process-wide:\"." > "/dev/stderr"
        exit 1
    }
}
' "${files[@]}"
