"""The message examples of the driver documentation, read as the driver author reads
them: every ```python block that holds no `def` is a run of message literals,
each followed by the comment lines that say what comes of it:

    # -> {...}            the answer frame (continued on "#   " lines); "..."
                          stands for any text, "<name>" inside a text for any part
    # prints: TEXT        the runtime prints TEXT
    # ends the runtime    the runtime stops

Run as a program with documents' paths, it prints each example as one JSON
line.
"""

import ast
import json
import re
import sys
from dataclasses import dataclass, field


@dataclass
class Example:
    message: dict
    line: int
    answer: object = None
    prints: list = field(default_factory=list)
    ends: bool = False

    @property
    def refused(self):
        return any("Failed to process message" in text for text in self.prints)


def _blocks(text):
    lines = text.splitlines()
    inside, start, body = False, 0, []
    for number, line in enumerate(lines, 1):
        if line.strip() == "```python" and not inside:
            inside, start, body = True, number + 1, []
        elif line.strip() == "```" and inside:
            inside = False
            if not any(l.lstrip().startswith("def ") for l in body):
                yield start, body
        elif inside:
            body.append(line)


def _literal(source, where):
    try:
        return ast.literal_eval(source)
    except (SyntaxError, ValueError) as error:
        raise ValueError(f"{where}: not a literal: {source!r} ({error})") from None


def examples(path):
    found = []
    with open(path, encoding="utf-8") as file:
        text = file.read()
    for start, body in _blocks(text):
        pending, pending_line = [], 0
        answer, answer_line = None, 0

        def close_answer():
            nonlocal answer
            if answer is not None:
                found[-1].answer = _literal("\n".join(answer), f"{path}:{answer_line}")
                answer = None

        for offset, line in enumerate(body):
            number = start + offset
            stripped = line.strip()
            if stripped.startswith("#"):
                comment = stripped[1:]
                if answer is not None and comment.startswith("   "):
                    answer.append(comment.strip())
                    continue
                close_answer()
                if not found or pending:
                    continue
                if comment.startswith(" -> "):
                    answer, answer_line = [comment[4:]], number
                elif comment.startswith(" prints: "):
                    found[-1].prints.append(comment[len(" prints: "):].strip())
                elif comment.strip() == "ends the runtime":
                    found[-1].ends = True
                continue
            close_answer()
            if not stripped:
                continue
            if not pending:
                pending_line = number
            pending.append(line)
            source = "\n".join(pending)
            try:
                value = ast.literal_eval(source)
            except (SyntaxError, ValueError):
                continue
            if not isinstance(value, dict):
                raise ValueError(f"{path}:{pending_line}: an example must be a map")
            found.append(Example(value, pending_line))
            pending = []
        close_answer()
        if pending:
            raise ValueError(f"{path}:{pending_line}: unfinished example")
    return found


_PLACEHOLDER = re.compile(r"<[^<>]+>")


def text_matches(expected, actual):
    if expected == "...":
        return True
    pattern = "".join(
        ".*" if _PLACEHOLDER.fullmatch(piece) else re.escape(piece)
        for piece in re.split(r"(<[^<>]+>)", expected))
    return re.fullmatch(pattern, actual, re.DOTALL) is not None


def shape_mismatch(expected, actual, where="answer"):
    """None when `actual` has every key and value the documented `expected`
    names (texts with placeholders match any text of that form; a documented
    list's first element is the shape of every element); else what differs."""
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return f"{where}: a map was documented, got {actual!r}"
        for key, value in expected.items():
            if key not in actual:
                return f"{where}: no {key!r} in {sorted(actual)}"
            problem = shape_mismatch(value, actual[key], f"{where}.{key}")
            if problem:
                return problem
        return None
    if isinstance(expected, list):
        if not isinstance(actual, list):
            return f"{where}: a list was documented, got {actual!r}"
        if expected and not actual:
            return f"{where}: the documented list came back empty"
        for index, item in enumerate(actual):
            problem = shape_mismatch(expected[0], item, f"{where}[{index}]") if expected else None
            if problem:
                return problem
        return None
    if isinstance(expected, str):
        if not isinstance(actual, str) or not text_matches(expected, actual):
            return f"{where}: documented {expected!r}, got {actual!r}"
        return None
    if type(expected) is not type(actual) or expected != actual:
        return f"{where}: documented {expected!r}, got {actual!r}"
    return None


if __name__ == "__main__":
    for path in sys.argv[1:]:
        for example in examples(path):
            print(json.dumps({"line": example.line, "message": example.message,
                              "refused": example.refused, "ends": example.ends}))
