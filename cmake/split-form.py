#!/usr/bin/env python3
"""Splits a header written by uic into a declaration header and a source file.

uic defines setupUi() and retranslateUi() inline in the Ui_ class, so every file that
includes its header and builds the form compiles the whole widget tree again. The
declaration header keeps the class with its widget pointers and declares the two
functions; the source defines them, once, in the form's library.

    split-form.py UIC_HEADER FORM_HEADER FORM_SOURCE INCLUDE_NAME
"""

import re
import sys


def split_function(text, name):
    """Returns (signature, body) of an inline member function uic wrote, and the text
    around it with the definition replaced by a declaration."""
    pattern = re.compile(
        r"^    void " + name + r"\((?P<params>[^)]*)\)\n    \{\n(?P<body>.*?)^    \} // " + name + r"\n",
        re.MULTILINE | re.DOTALL)
    match = pattern.search(text)
    if not match:
        sys.exit("split-form: no %s() in the uic output" % name)
    declaration = "    void %s(%s);\n" % (name, match.group("params"))
    rest = text[:match.start()] + declaration + text[match.end():]
    return match.group("params"), match.group("body"), rest


def main():
    uic_header, form_header, form_source, include_name = sys.argv[1:5]
    with open(uic_header, encoding="utf-8") as f:
        text = f.read()

    class_match = re.search(r"^class (Ui_\w+)\n", text, re.MULTILINE)
    if not class_match:
        sys.exit("split-form: no Ui_ class in %s" % uic_header)
    ui_class = class_match.group(1)

    setup_params, setup_body, text = split_function(text, "setupUi")
    translate_params, translate_body, text = split_function(text, "retranslateUi")
    # The declarations follow each other; no blank line left between them.
    text = re.sub(r"(    void setupUi\([^)]*\);\n)\n(    void retranslateUi)", r"\1\2", text)

    source = (
        "// Generated from the uic output of %s: the form's widget tree, compiled once.\n\n"
        "#include \"%s\"\n\n"
        "QT_BEGIN_NAMESPACE\n\n"
        "void %s::setupUi(%s)\n{\n%s}\n\n"
        "void %s::retranslateUi(%s)\n{\n%s}\n\n"
        "QT_END_NAMESPACE\n"
    ) % (include_name, include_name, ui_class, setup_params, setup_body,
         ui_class, translate_params, translate_body)

    for path, content in ((form_header, text), (form_source, source)):
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)


if __name__ == "__main__":
    main()
