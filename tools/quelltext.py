"""What the checks of tools/ share of reading C++ text."""
import re


def ziffernfolge_davor(text, i):
    """Whether the ' at i separates digits (1'000) rather than opens a
    character literal (u'x', L'x')."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "_'"):
        j -= 1
    return j < i and text[j].isdigit()


def ohne_kommentare(text):
    """Comments and the contents of literals blanked; lines kept."""
    aus, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            aus.append(" " * (j - i)); i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            aus.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c in "\"'" and not (c == "'" and ziffernfolge_davor(text, i)):
            m = re.match(r'R"([^(\s]*)\(', text[i - 1:i + 20]) if c == '"' and i > 0 and text[i - 1] == "R" else None
            if m:
                ende = text.find(")" + m.group(1) + '"', i)
                j = n if ende < 0 else ende + len(m.group(1)) + 2
            else:
                j = i + 1
                while j < n and text[j] != c and text[j] != "\n":
                    j += 2 if text[j] == "\\" else 1
                j = min(j + 1, n)
            aus.append(c + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + c if j - i >= 2 else text[i:j]); i = j
        else:
            aus.append(c); i += 1
    return "".join(aus)
