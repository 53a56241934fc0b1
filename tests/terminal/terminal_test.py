"""zenthor at a terminal (a pseudo-terminal): end of input typed as Ctrl-D,
the end of the run's last line, and the terminal editor.

    terminal_test.py ZENTHOR SAMPLE_COLLECTION FAKE_EDITOR
"""

import os
import shutil
import sys
import tempfile
import unittest

from terminal_session import Session

PROGRAM, COLLECTION, FAKE_EDITOR = sys.argv[1:4]
PROMPT = b'game number (1-20) > '
VIEWER_PROMPT = b' <<, <, >, >> or Enter > '


class TerminalTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zenthor-terminal-")
        shutil.copy(COLLECTION, os.path.join(self.folder, "games.pgn"))
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.folder, "TERM": "xterm",
                    "ZENTHOR_VIEWER": "text", "ZENTHOR_EDITOR": "/nonexistent/editor",
                    "XDG_STATE_HOME": os.path.join(self.folder, "state")}

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, *args):
        return Session(PROGRAM, args, self.folder, self.env)

    def test_ctrl_d_in_the_text_viewer_ends_the_run_at_the_next_prompt(self):
        session = self.start("games.pgn")
        session.expect(PROMPT)
        session.type(b"1\n")
        session.expect(VIEWER_PROMPT)
        session.type(b"\x04")
        status, rest, _ = session.finish()
        self.assertEqual(status, 0)
        self.assertEqual(rest.count(PROMPT), 1, rest)  # the prompt once, and no wait there
        self.assertTrue(rest.endswith(PROMPT + b"\r\n"), rest)

    def test_the_last_line_ends_with_a_line_end(self):
        cases = [(b"\x04", PROMPT + b"\r\n"),  # end of input at the prompt
                 (b"q\n", b"\r\n Done\r\n")]   # quitting
        for keys, ending in cases:
            with self.subTest(keys=keys):
                session = self.start("games.pgn")
                session.expect(PROMPT)
                session.type(keys)
                status, rest, _ = session.finish()
                self.assertEqual(status, 0)
                self.assertTrue((PROMPT + rest).endswith(ending), rest)

    def test_a_terminal_editor_runs_on_a_terminal(self):
        open(os.path.join(self.folder, "empty.pgn"), "w").close()
        del self.env["ZENTHOR_EDITOR"]
        self.env["EDITOR"] = FAKE_EDITOR
        session = self.start("empty.pgn")
        session.expect(b"Press Enter again once file has been saved... ")
        with open(os.path.join(self.folder, "editor.log")) as log:
            self.assertEqual(log.read(), "empty.pgn\n")
        session.type(b"\x04")
        status, _, _ = session.finish()
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
