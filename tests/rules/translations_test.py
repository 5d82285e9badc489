#!/usr/bin/env python3
"""The translations' rules, checked on the sources and the .ts files.

- Every .ts file is what the translation tools make of today's code and
  window description: nothing new is missing from it, nothing gone is left
  in it (lupdate run again into a copy changes nothing).
- Every text of German and French is translated: no entry unfinished,
  obsolete or vanished; each plural has its forms.
- A translation keeps every placeholder of its English text (%1, %n).
- A mnemonic is unique in its menu or window, in every language, and a text
  with one keeps one.
- A text in the code that a user may read is marked for translation, or is
  listed in untranslated.txt with the reason it stays English.

  translations_test.py SOURCE_DIR LUPDATE FORM_TEXTS_TOOL
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE_DIR = ""
LUPDATE = ""
FORM_TEXTS_TOOL = ""
LANGUAGES = ("de", "fr")
# The options the build's update_translations target runs lupdate with.
LUPDATE_OPTIONS = ["-silent", "-locations", "none", "-no-obsolete",
                   "-tr-function-alias", "translate+=Translate,QT_TRANSLATE_NOOP+=TRANSLATABLE"]
PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n|Ln)")


def ts_path(language):
    return os.path.join(SOURCE_DIR, "translations", f"settings_{language}.ts")


def messages(path):
    """(context, source, disambiguation) -> (translation element, message element)."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def forms_of(message):
    """The translated forms of a message: one, or one a count."""
    translation = message.find("translation")
    numerus = translation.findall("numerusform")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in numerus]
    return [translation.text or ""]


def mnemonic(text):
    """The letter after a single & (&& is a plain ampersand), lower case."""
    match = re.search(r"(?<!&)&([^&\s])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def form_texts(output):
    subprocess.run([FORM_TEXTS_TOOL, os.path.join(SOURCE_DIR, "resources", "template.form"), output],
                   check=True, timeout=60)


def run_lupdate(workdir, ts_files, plural_only=False):
    form = os.path.join(workdir, "form_texts.cpp")
    if not os.path.exists(form):
        form_texts(form)
    command = [LUPDATE, *LUPDATE_OPTIONS, *(["-pluralonly"] if plural_only else []),
               os.path.join(SOURCE_DIR, "src"), form, "-ts", *ts_files]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise AssertionError(f"lupdate failed: {result.stderr}")


class TsFilesAreUpToDate(unittest.TestCase):
    def test_lupdate_changes_nothing(self):
        with tempfile.TemporaryDirectory() as workdir:
            copies = {}
            for language in (*LANGUAGES, "en"):
                copies[language] = os.path.join(workdir, f"settings_{language}.ts")
                shutil.copyfile(ts_path(language), copies[language])
            run_lupdate(workdir, [copies[language] for language in LANGUAGES])
            run_lupdate(workdir, [copies["en"]], plural_only=True)
            for language, copy in copies.items():
                with open(ts_path(language), encoding="utf-8") as committed, \
                        open(copy, encoding="utf-8") as updated:
                    self.assertEqual(committed.read(), updated.read(),
                                     f"settings_{language}.ts is out of date with the code: "
                                     "build the target update_translations and translate what it adds")

    def test_the_description_declares_every_text(self):
        with tempfile.TemporaryDirectory() as workdir:
            result = subprocess.run([FORM_TEXTS_TOOL, os.path.join(SOURCE_DIR, "resources", "template.form"),
                                     os.path.join(workdir, "form_texts.cpp")],
                                    capture_output=True, text=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)


class EveryTextIsTranslated(unittest.TestCase):
    def test_no_entry_is_unfinished_obsolete_or_vanished(self):
        for language in (*LANGUAGES, "en"):
            for key, message in messages(ts_path(language)).items():
                kind = message.find("translation").get("type")
                with self.subTest(language=language, context=key[0], source=key[1]):
                    self.assertIsNone(kind, f"{kind} entry")
                    forms = forms_of(message)
                    self.assertTrue(forms and all(forms), "empty translation")
                    if message.get("numerus") == "yes":
                        self.assertEqual(len(forms), 2, "a plural has two forms in English, German and French")

    def test_a_translation_keeps_every_placeholder(self):
        for language in (*LANGUAGES, "en"):
            for (context, source, _), message in messages(ts_path(language)).items():
                wanted = set(PLACEHOLDER.findall(source))
                for form in forms_of(message):
                    # A count chooses the form and may go unsaid where the
                    # words tell it ("a board device", "board devices (a, b)").
                    found = set(PLACEHOLDER.findall(form))
                    with self.subTest(language=language, context=context, source=source):
                        self.assertEqual(found | {"%n"}, wanted | {"%n"}, form)
                        self.assertLessEqual(found, wanted, form)


def menu_groups():
    """Texts that share a menu, from the window description: each menu's
    entries, and the menu bar's own (the menus the circles add included)."""
    groups = []
    stack = []  # (name, class, children's keys)
    with open(os.path.join(SOURCE_DIR, "resources", "template.form"), encoding="utf-8") as description:
        for line in description:
            line = line.strip()
            if match := re.match(r"object (\w+): (\w+)", line):
                stack.append((match.group(1), match.group(2), []))
            elif line == "end":
                name, kind, children = stack.pop()
                if kind in ("TMainMenu", "TMenuItem") and children:
                    groups.append(children)
            elif (match := re.match(r"Caption = '(.*)'$", line)) and stack and stack[-1][1] == "TMenuItem":
                if len(stack) > 1:
                    stack[-2][2].append((f"MainForm.{stack[-1][0]}", match.group(1).replace("''", "'")))
    return groups


# Mnemonics the code adds to the windows and menus the description holds,
# each group a menu or window: the circles' menus beside the description's
# menu bar; each circle's entries with Previous and Next.
CODE_GROUPS_WITH_MENU_BAR = [("HighlightKind", "&Settings"), ("HighlightKind", "&Calibration"),
                             ("HighlightKind", "&Options")]
CIRCLE_MENU = [("MainForm.BaseHighlight", "&Base Address"), ("MainForm.IRQHighlight", "&IRQ Level"),
               ("MainForm.FilterHighlight", "Manual &Filter Selection")]


class MnemonicsAreUniqueInTheirMenuOrWindow(unittest.TestCase):
    def groups(self):
        groups = menu_groups()
        for group in groups:
            if ("MainForm.File1", "&File") in group:
                group.extend(CODE_GROUPS_WITH_MENU_BAR)
        groups.append(CIRCLE_MENU)
        return groups

    def test_in_every_language(self):
        for language in LANGUAGES:
            table = {(context, source): message for (context, source, _), message in messages(ts_path(language)).items()}
            for group in self.groups():
                letters = {}
                for key in group:
                    message = table.get(key)
                    if message is None:
                        continue  # a text another language table holds, or none: the English one stands
                    text = forms_of(message)[0]
                    with self.subTest(language=language, text=key):
                        self.assertIsNotNone(mnemonic(text), f"{text!r} lost the mnemonic of {key[1]!r}")
                        letter = mnemonic(text)
                        self.assertNotIn(letter, letters, f"{text!r} and {letters.get(letter)!r} share &{letter}")
                        letters[letter] = text

    def test_in_english(self):
        for group in self.groups():
            letters = [mnemonic(source) for _, source in group]
            self.assertEqual(len(letters), len(set(letters)), group)


# ---- texts in the code that are not marked --------------------------------

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Prose: two words of letters with a blank between them.
PROSE = re.compile(r"[A-Za-z]{2,}[,.;:!?)]*\s+[(\"']?[A-Za-z]{2,}")
MARKERS = ("Translate(", "TRANSLATABLE(")
# Texts inside these are the code's own words, for the toolkit's and Qt's
# machinery, not the user's.
MACHINERY = ("Q_CLASSINFO(", "static_assert(")


def code_without_comments(text):
    """The code with its comments blanked out, strings and lines kept."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = len(text) if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = len(text) if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif text[i] == '"':
            match = STRING.match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'":
            match = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def spans_of(code, markers):
    """Where the arguments of each call of the markers stand."""
    spans = []
    for marker in markers:
        for match in re.finditer(re.escape(marker), code):
            depth, i = 1, match.end()
            while i < len(code) and depth:
                if code[i] == '"':
                    string = STRING.match(code, i)
                    i = string.end() if string else i + 1
                    continue
                depth += {"(": 1, ")": -1}.get(code[i], 0)
                i += 1
            spans.append((match.end(), i))
    return spans


def untranslated_allowlist():
    """path -> texts (or "*" for every text of the file) that stay English."""
    allowed = {}
    with open(os.path.join(SOURCE_DIR, "tests", "rules", "untranslated.txt"), encoding="utf-8") as listing:
        for line in listing:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            path, _, text = line.partition(": ")
            allowed.setdefault(path, set()).add(text)
    return allowed


class EveryTextInTheCodeIsMarked(unittest.TestCase):
    def test_prose_is_marked_or_listed(self):
        allowed = untranslated_allowlist()
        unmarked = []
        used = set()
        for folder, _, files in os.walk(os.path.join(SOURCE_DIR, "src")):
            for file in sorted(files):
                if not file.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(folder, file), SOURCE_DIR)
                with open(os.path.join(folder, file), encoding="utf-8") as source:
                    code = code_without_comments(source.read())
                spans = spans_of(code, MARKERS + MACHINERY)
                for match in STRING.finditer(code):
                    line_start = code.rfind("\n", 0, match.start()) + 1
                    if code[line_start:match.start()].lstrip().startswith("#"):
                        continue  # an include or a macro's definition
                    text = match.group(1)
                    if not PROSE.search(text) or any(start <= match.start() < end for start, end in spans):
                        continue
                    listed = allowed.get(path, set())
                    if "*" in listed or text in listed:
                        used.add((path, "*" if "*" in listed else text))
                        continue
                    line = code.count("\n", 0, match.start()) + 1
                    unmarked.append(f"{path}:{line}: \"{text}\"")
        self.assertEqual(unmarked, [], "texts neither marked for translation nor listed in "
                                       "tests/rules/untranslated.txt:\n" + "\n".join(unmarked))
        stale = [f"{path}: {text}" for path, texts in allowed.items() for text in texts if (path, text) not in used]
        self.assertEqual(stale, [], "entries of untranslated.txt that name no text of the code: remove them")


if __name__ == "__main__":
    SOURCE_DIR, LUPDATE, FORM_TEXTS_TOOL = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0], "-v"])
