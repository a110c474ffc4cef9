"""Byte strings as C++ string literals, shared by the generators that write CP949 texts."""


def c_string(data):
    """The bytes as one C++ string literal: printable ASCII as it is, every other byte (and '"', '\\'
    and '?', which could start a trigraph) as an octal escape, which never runs on into the next
    character as a hexadecimal one would."""
    out = ''
    for byte in data:
        if 0x20 <= byte < 0x7F and byte not in (0x22, 0x5C, 0x3F):
            out += chr(byte)
        else:
            out += '\\%03o' % byte
    return '"' + out + '"'


def optional_text(data, source):
    """A text that a row may leave out: its literal (nullptr without one) and the end-of-line comment
    that shows the source text when the literal is escaped beyond reading."""
    if data is None:
        return 'nullptr', ''
    return c_string(data), '' if source.isascii() else f'  // {source}'
