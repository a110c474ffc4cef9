#!/usr/bin/env python3
"""Writes src/modes/game/chatswitchdata.cpp, the switch commands of the chat.

Input: src/modes/game/chatswitches.tsv (its header comment names the columns). Lines that begin
with '#' and blank lines hold no row. Each id appears once. Words and texts are written in UTF-8
and must have a CP949 form, which is what the program keeps.

Usage: scripts/gen-chat-switches.py [--write] [src/modes/game/chatswitches.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import cliterals  # noqa: E402
import tsvgen  # noqa: E402

DEFAULT_INPUT = tsvgen.source_path('modes', 'game', 'chatswitches.tsv')
OUTPUT = tsvgen.source_path('modes', 'game', 'chatswitchdata.cpp')
COLUMNS = ['id', 'kind', 'words', 'switch', 'width', 'on', 'off', 'colour', 'registry', 'quiet', 'refresh', 'also']
KINDS = {'flip': 'kFlip', 'cycle': 'kCycle', 'map': 'kMapOnly'}
# The owners a switch may name, how the generated code reaches each and the header that declares
# it: the context's parts through their narrow accessors, so the table needs no more of the context.
# Any other first name is a process-wide state struct, used as it stands.
OWNERS = {
    'chat': ('ChatState* chat = ContextChat();', 'chat', 'context/chatstate.h'),
    'interface': ('InterfaceState* ui = ContextInterface();', 'ui', 'context/interfacestate.h'),
    'social': ('SocialState* social = ContextSocial();', 'social', 'context/socialstate.h'),
    'options': ('OptionValues* options = ContextOptions();', 'options', 'context/optionstate.h'),
    'mapServices': ('MapServiceState* mapServices = ContextMapServices();', 'mapServices',
                    'context/mapservicestate.h'),
    'actorView': ('ActorViewState* actorView = ContextActorView();', 'actorView', 'context/actorviewstate.h'),
    'sound': ('CSoundMgr* sound = InstanceCSoundMgr();', 'sound', 'core/sound/soundmgr.h'),
    'mode': (None, 'mode', 'modes/game/gamemode.h'),
}
GLOBALS = {'WorldState': 'world/worldstate.h', 'UIState': 'ui/uistate.h', 'CompanionAIState': 'actors/mercenaryai.h'}
DEFAULT_COLOUR = 0x64FFFF


def yes_no(path, number, text, what):
    if text not in ('yes', 'no'):
        tsvgen.fail(path, number, f'{what} must be yes or no: {text!r}')
    return text == 'yes'


def parse_text(path, number, text, what):
    """(message number, CP949 bytes or None): a number, a quoted text or '-'."""
    if text == '-':
        return 0, None
    if re.fullmatch(r'[0-9]+', text):
        return int(text), None
    quoted = re.fullmatch(r'"([^"]*)"', text)
    if not quoted:
        tsvgen.fail(path, number, f'{what} must be a message number, a quoted text or "-": {text!r}')
    return 0, tsvgen.cp949(path, number, quoted.group(1), what)


def parse_words(path, number, text):
    if text == '-':
        return []
    words = []
    for word in text.split(' '):
        message = re.fullmatch(r'msg:([0-9]+)', word)
        if message:
            words.append((None, int(message.group(1))))
        elif word.startswith('/'):
            words.append((tsvgen.cp949(path, number, word, 'a word'), 0))
        else:
            tsvgen.fail(path, number, f'a word must begin with "/" or be msg:N: {word!r}')
    return words


def parse(path, lines):
    rows = []
    seen = set()
    for number, line in tsvgen.data_lines(lines):
        cells = line.split('\t')
        if len(cells) != len(COLUMNS):
            tsvgen.fail(path, number, f'expected {len(COLUMNS)} columns ({", ".join(COLUMNS)}): {line!r}')
        row = dict(zip(COLUMNS, cells))
        if not re.fullmatch(r'[0-9]+', row['id']) or int(row['id']) > 249:
            tsvgen.fail(path, number, f'the id must be a chat command id 0 to 249: {row["id"]!r}')
        ident = int(row['id'])
        if ident in seen:
            tsvgen.fail(path, number, f'id {ident} twice')
        seen.add(ident)
        if row['kind'] not in KINDS:
            tsvgen.fail(path, number, f'the kind must be flip, cycle or map: {row["kind"]!r}')
        words = parse_words(path, number, row['words'])
        if row['kind'] == 'flip' and not words:
            tsvgen.fail(path, number, 'a flip row needs its words')
        switch = re.fullmatch(r'([A-Za-z]+)\.([A-Za-z_][A-Za-z0-9_.]*)', row['switch'])
        if not switch or (switch.group(1) not in OWNERS and switch.group(1) not in GLOBALS):
            tsvgen.fail(path, number, f'the switch must be a context part, sound., mode. or a state struct: '
                        f'{row["switch"]!r}')
        if row['width'] not in ('1', '4'):
            tsvgen.fail(path, number, f'the width must be 1 or 4: {row["width"]!r}')
        if row['colour'] == '-':
            colour = DEFAULT_COLOUR
        elif re.fullmatch(r'0x[0-9A-Fa-f]{6}', row['colour']):
            colour = int(row['colour'], 16)
        else:
            tsvgen.fail(path, number, f'the colour must be 0xBBGGRR or "-": {row["colour"]!r}')
        also = row['also']
        if also != '-' and not re.fullmatch(r'[A-Z][A-Za-z0-9]*', also):
            tsvgen.fail(path, number, f'the also action must be a name or "-": {also!r}')
        rows.append({
            'id': ident, 'kind': KINDS[row['kind']], 'words': words,
            'owner': switch.group(1), 'field': switch.group(2), 'width': int(row['width']),
            'on': parse_text(path, number, row['on'], 'the on text'),
            'off': parse_text(path, number, row['off'], 'the off text'),
            'colour': colour,
            'registry': yes_no(path, number, row['registry'], 'registry'),
            'quiet': yes_no(path, number, row['quiet'], 'quiet'),
            'refresh': yes_no(path, number, row['refresh'], 'refresh'),
            'also': None if also == '-' else also,
        })
    if not rows:
        tsvgen.fail(path, len(lines), 'no rows')
    return rows


def text_literal(text):
    message, data = text
    return f'{{{message}, {cliterals.c_string(data) if data is not None else "nullptr"}}}'


def resolver(row):
    owner, field, width = row['owner'], row['field'], row['width']
    name = f'ChatSwitchOf{row["id"]}'
    if owner == 'mode':
        return [f'ChatCommandSwitch {name}(CGameMode* mode) {{',
                f'  return mode ? ChatSwitchOfWidth<{width}>(mode->{field}) : ChatCommandSwitch{{}};',
                '}']
    if owner in OWNERS:
        fetch, var, _ = OWNERS[owner]
        return [f'ChatCommandSwitch {name}(CGameMode*) {{',
                f'  {fetch}',
                f'  return {var} ? ChatSwitchOfWidth<{width}>({var}->{field}) : ChatCommandSwitch{{}};',
                '}']
    return [f'ChatCommandSwitch {name}(CGameMode*) {{ return ChatSwitchOfWidth<{width}>({owner}.{field}); }}']


def render(rows):
    out = ['// Generated by scripts/gen-chat-switches.py; edit src/modes/game/chatswitches.tsv, not this file.',
           f'// {len(rows)} switch commands.',
           '#include <cstddef>',
           '']
    headers = {'modes/game/chatcommands.h', 'modes/game/chatswitches.h'}
    for row in rows:
        headers.add(OWNERS[row['owner']][2] if row['owner'] in OWNERS else GLOBALS[row['owner']])
    out += [f'#include "{header}"' for header in sorted(headers)]
    out.append('')
    for also in sorted({row['also'] for row in rows if row['also']}):
        out.append(f'void ChatSwitchAlso{also}(ChatSwitchPhase phase, ChatSwitchRun& run);')
    out += ['', 'namespace {', '', '// clang-format off']
    for row in rows:
        out += resolver(row)
        if row['words']:
            words = ', '.join(f'{{{cliterals.c_string(w) if w is not None else "nullptr"}, {m}}}'
                              for w, m in row['words'])
            out.append(f'constexpr ChatSwitchWord kChatSwitchWords{row["id"]}[] = {{{words}}};')
    out += ['', 'constexpr ChatSwitchRow kChatSwitchRowTable[] = {']
    for row in rows:
        words = f'kChatSwitchWords{row["id"]}' if row['words'] else '{}'
        also = f'&ChatSwitchAlso{row["also"]}' if row['also'] else 'nullptr'
        flags = ', '.join('true' if row[k] else 'false' for k in ('registry', 'quiet', 'refresh'))
        out.append(f'    {{{row["id"]}, ChatSwitchKind::{row["kind"]}, {words}, &ChatSwitchOf{row["id"]}, '
                   f'{text_literal(row["on"])}, {text_literal(row["off"])}, 0x{row["colour"]:06X}, {flags}, {also}}},')
    out += ['};',
            '',
            'template <size_t Index>',
            'void RunChatSwitchRow(CGameMode& mode, const ChatCommandArgs&) {',
            '  RunChatSwitch(mode, kChatSwitchRowTable[Index]);',
            '}',
            '',
            '}  // namespace',
            '',
            'constinit const std::span<const ChatSwitchRow> kChatSwitchRows(kChatSwitchRowTable);',
            '',
            'REGISTER_CHAT_COMMANDS(Switches, {']
    for index, row in enumerate(rows):
        if row['kind'] != 'kMapOnly':
            out.append(f'                                      {{{row["id"]}, &RunChatSwitchRow<{index}>}},')
    out += ['                                  });', '// clang-format on', '']
    return '\n'.join(out)


def main():
    tsvgen.run(__doc__, DEFAULT_INPUT, OUTPUT, parse, render)


if __name__ == '__main__':
    main()
