"""zenthor at a terminal (a pseudo-terminal): end of input typed as Ctrl-D,
the end of the run's last line, the terminal editor, line editing with
its history of replies, and the progress line of long work.

    terminal_test.py ZENTHOR SAMPLE_COLLECTION FAKE_EDITOR
"""

import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import termios
import time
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

    @staticmethod
    def expect_edited_prompt(session, prompt):
        """The program's prompt, then the line editor's: it shows the prompt
        again from the line's start, then reads the keys one by one."""
        session.expect(prompt)
        session.expect(prompt)
        session.wait_for_key_reading()

    def test_ctrl_d_in_the_text_viewer_ends_the_run_at_the_next_prompt(self):
        session = self.start("games.pgn")
        self.expect_edited_prompt(session, PROMPT)
        session.type(b"1\n")
        session.expect(VIEWER_PROMPT)
        session.type(b"\x04")
        status, rest, _ = session.finish()
        self.assertEqual(status, 0)
        self.assertEqual(rest.count(PROMPT), 1, rest)  # the prompt once, and no wait there
        self.assertTrue(rest.endswith(PROMPT + b"\r\n"), rest)

    def test_the_last_line_ends_with_a_line_end(self):
        # End of input at the prompt: the line editor shows the key, as "^D".
        cases = [(b"\x04", PROMPT + b"^D\r\n"),
                 (b"q\n", b"\r\n Done\r\n")]   # quitting
        for keys, ending in cases:
            with self.subTest(keys=keys):
                session = self.start("games.pgn")
                self.expect_edited_prompt(session, PROMPT)
                session.type(keys)
                status, rest, _ = session.finish()
                self.assertEqual(status, 0)
                self.assertTrue((PROMPT + rest).endswith(ending), rest)

    def test_a_terminal_editor_runs_on_a_terminal(self):
        open(os.path.join(self.folder, "empty.pgn"), "w").close()
        del self.env["ZENTHOR_EDITOR"]
        self.env["EDITOR"] = FAKE_EDITOR
        session = self.start("empty.pgn")
        self.expect_edited_prompt(session, b"Press Enter again once file has been saved... ")
        with open(os.path.join(self.folder, "editor.log")) as log:
            self.assertEqual(log.read(), "empty.pgn\n")
        session.type(b"\x04")
        status, _, _ = session.finish()
        self.assertEqual(status, 0)

    # --- The board in the terminal: arrow keys ---------------------------------

    def test_arrow_keys_step_the_text_board_and_typed_replies_still_work(self):
        session = self.start("games.pgn")
        self.expect_edited_prompt(session, PROMPT)
        session.type(b"1\n")
        session.expect(b" Position ")
        last = int(session.expect(b" of ").split()[-2])
        session.expect(VIEWER_PROMPT)
        # Each key steps at once (no Enter), and is shown as the reply it
        # stands for; the board comes again under its new header.
        steps = [(b"\x1b[D", b"<", last - 1), (b"\x1b[H", b"<<", 0), (b"\x1b[C", b">", 1),
                 (b"\x1b[F", b">>", last), (b"\x1b[A", b"<<", 0), (b"\x1bOC", b">", 1), (b"\x1b[B", b">>", last),
                 (b"\x1b[1~", b"<<", 0), (b"\x1b[4~", b">>", last)]
        for keys, shown, index in steps:
            with self.subTest(keys=keys):
                session.type(keys)
                session.expect(shown + b"\r\n Position %d of %d" % (index, last))
                session.expect(VIEWER_PROMPT)
        # A typed reply, corrected with Backspace, is read up to Enter; an
        # arrow key in the middle of it does nothing.
        session.type(b"<x\x7f\x1b[C<\n")
        session.expect(b"<x\x08 \x08<\r\n Position 0 of %d" % last)  # the echo: x typed and erased
        session.expect(VIEWER_PROMPT)
        session.type("é".encode() + b"\x7f>>\n")  # Backspace erases a character of two bytes
        session.expect(b"\x08 \x08>>\r\n Position %d of %d" % (last, last))
        session.expect(VIEWER_PROMPT)
        session.type(b"?\n")
        session.expect(b" Type << for the first position")
        session.expect(VIEWER_PROMPT)
        session.type(b"\n")  # Enter closes the board
        self.expect_edited_prompt(session, PROMPT)
        session.type(b"q\n")
        status, _, errors = session.finish()
        self.assertEqual((status, errors), (0, b""))

    def test_ctrl_c_at_the_text_board_interrupts_and_leaves_the_terminal_as_it_was(self):
        session = self.start("games.pgn")
        self.expect_edited_prompt(session, PROMPT)
        session.type(b"1\n")
        session.expect(VIEWER_PROMPT)
        self.assertFalse(termios.tcgetattr(session.master)[3] & termios.ICANON)  # key by key
        session.type(b"\x03")
        deadline = time.monotonic() + 10
        while session.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.01)
        self.assertEqual(session.process.poll(), -signal.SIGINT)
        flags = termios.tcgetattr(session.master)[3]
        self.assertEqual(flags & (termios.ICANON | termios.ECHO | termios.ISIG),
                         termios.ICANON | termios.ECHO | termios.ISIG)
        session.finish()

    # --- Line editing -------------------------------------------------------

    UP, LEFT = b"\x1b[A", b"\x1b[D"
    CTRL_A, CTRL_E = b"\x01", b"\x05"

    def history_file(self):
        return os.path.join(self.folder, "state", "zenthor", "history")

    def show(self, session, keys, number):
        """Types keys at the prompt; they must show game number (whose text
        starts with its number on a line), then closes the board."""
        session.type(keys + b"\n")
        session.expect(b"\r\n%d\r\n" % number)
        session.expect(VIEWER_PROMPT)
        session.type(b"\n")
        self.expect_edited_prompt(session, PROMPT)

    def test_cursor_keys_and_history_edit_the_reply(self):
        session = self.start("games.pgn")
        self.expect_edited_prompt(session, PROMPT)
        self.show(session, b"2" + self.LEFT + b"1", 12)                     # Left: "12", not "21"
        self.show(session, b"0" + self.CTRL_A + b"1", 10)                   # Ctrl-A: "10"
        self.show(session, b"1" + self.CTRL_A + self.CTRL_E + b"5", 15)     # Ctrl-E: "15", not "51"
        self.show(session, self.UP, 15)                                     # the last reply again
        self.show(session, self.UP + self.UP, 10)                           # the one before ("15" is kept once)
        session.type(b"q\n")
        status, _, errors = session.finish()
        self.assertEqual((status, errors), (0, b""))
        with open(self.history_file(), "rb") as history:
            self.assertEqual(history.read(), b"12\r\n10\r\n15\r\n10\r\nq\r\n")
        self.assertEqual(os.stat(self.history_file()).st_mode & 0o777, 0o600)

        # The next run recalls the replies of this one.
        session = self.start("games.pgn")
        self.expect_edited_prompt(session, PROMPT)
        self.show(session, self.UP + self.UP, 10)
        session.type(b"q\n")
        self.assertEqual(session.finish()[0], 0)

    def test_a_history_place_that_is_not_a_regular_file_is_left_alone(self):
        os.makedirs(os.path.dirname(self.history_file()))
        os.mkfifo(self.history_file())
        session = self.start("games.pgn")
        self.expect_edited_prompt(session, PROMPT)
        self.show(session, b"3", 3)
        session.type(b"q\n")
        self.assertEqual(session.finish()[0], 0)
        self.assertTrue(stat.S_ISFIFO(os.stat(self.history_file()).st_mode))

    def test_input_that_is_not_a_terminal_is_read_as_before_and_kept_nowhere(self):
        run = subprocess.run([PROGRAM, "games.pgn"], cwd=self.folder, env=self.env, input=b"3\n\nq\n",
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        self.assertEqual(run.returncode, 0)
        self.assertNotIn(b"\r", run.stdout)
        self.assertIn(PROMPT + b"3\n[Event", run.stdout)  # the reply is not echoed
        self.assertFalse(os.path.exists(os.path.join(self.folder, "state")))

    # --- Progress of long work ----------------------------------------------

    BIG_PROMPT = b'game number (1-1000) > '

    def write_big_collection(self):
        """1000 games (the sample's 20, fifty times) and a line of moves that
        none of them reaches, for "p"."""
        with open(COLLECTION, "rb") as sample:
            games = sample.read()
        with open(os.path.join(self.folder, "big.pgn"), "wb") as big:
            big.write(games * 50)
        with open(os.path.join(self.folder, "line.pos"), "wb") as line:
            line.write(b"1.a4 h5 1/2\r\n")
        self.env["ZENTHOR_PROGRESS_AFTER"] = "0"  # at once, not after half a second

    @staticmethod
    def visible(raw):
        """The lines a terminal shows for raw output: a CR goes back to the
        line's start, and what follows overwrites what stood there."""
        lines = []
        for raw_line in raw.split(b"\n"):
            cells, column = [], 0
            for byte in raw_line:
                if byte == 13:
                    column = 0
                    continue
                cells[column:column + 1] = [byte]
                column += 1
            lines.append(bytes(cells).rstrip())
        return lines

    def test_long_work_shows_its_progress_in_place_and_wipes_it(self):
        self.write_big_collection()
        session = self.start("big.pgn")
        loading = session.expect(self.BIG_PROMPT)
        session.expect(self.BIG_PROMPT)
        session.wait_for_key_reading()
        session.type(b"f nosuchname\n")
        finding = session.expect(b" No matches found")
        self.expect_edited_prompt(session, self.BIG_PROMPT)
        session.type(b"p\n")
        self.expect_edited_prompt(session, b"Enter Filename of Line Position file > ")
        session.type(b"line.pos\n")
        searching = session.expect(b" No matches found")
        self.expect_edited_prompt(session, self.BIG_PROMPT)
        session.type(b"q\n")
        self.assertEqual(session.finish()[0], 0)

        self.assertIn(b"\r Reading big.pgn: ", loading)
        self.assertIn(b"\r Searching: ", finding)
        self.assertIn(b"\r Searching: ", searching)
        for raw in (loading, finding, searching):
            shown = self.visible(raw)
            self.assertFalse([line for line in shown if b"Reading" in line or b"Searching" in line])
        self.assertIn(b" 1000 Games read from big.pgn", self.visible(loading))
        # The position search keeps its own progress lines.
        self.assertIn(b"  900 games searched", self.visible(searching))

    def test_piped_output_shows_no_progress(self):
        self.write_big_collection()
        replies = b"f nosuchname\np\nline.pos\nq\n"
        runs = []
        for after in ("0", None):
            env = dict(self.env)
            if after is None:
                del env["ZENTHOR_PROGRESS_AFTER"]
            runs.append(subprocess.run([PROGRAM, "big.pgn"], cwd=self.folder, env=env, input=replies,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60))
        self.assertEqual(runs[0].returncode, 0)
        self.assertIn(b"  900 games searched", runs[0].stdout)
        self.assertNotIn(b"Searching", runs[0].stdout)
        self.assertEqual(runs[0].stdout, runs[1].stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
