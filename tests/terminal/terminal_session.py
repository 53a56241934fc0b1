"""Runs zenthor on a pseudo-terminal, as a user at a terminal would: what the
program writes is read back as the terminal shows it (line ends as CR LF,
typed lines echoed), and keys are typed as bytes (b"\\x04" is Ctrl-D)."""

import os
import select
import signal
import subprocess
import termios
import time


class Session:
    def __init__(self, program, args, folder, env):
        self.master, slave = os.openpty()
        self.process = subprocess.Popen([program, *args], cwd=folder, env=env, stdin=slave, stdout=slave,
                                        stderr=subprocess.PIPE, start_new_session=True)
        os.close(slave)
        self.screen = b""

    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.master, 65536)
        except OSError:  # the program has ended and closed the terminal
            return False
        self.screen += data
        return bool(data)

    def expect(self, text, timeout=10.0):
        """Waits until the screen holds text (after what was matched before)."""
        end = time.monotonic() + timeout
        while text not in self.screen:
            left = end - time.monotonic()
            if left <= 0 or (not self._read(left) and self.process.poll() is not None):
                raise AssertionError(f"did not see {text!r}; the screen ends with {self.screen[-400:]!r}")
        at = self.screen.index(text) + len(text)
        seen, self.screen = self.screen[:at], self.screen[at:]
        return seen

    def wait_for_key_reading(self, timeout=10.0):
        """Waits until the program has switched the terminal to reading key by
        key (line editing): keys typed before that are taken by the terminal's
        own line discipline."""
        end = time.monotonic() + timeout
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.monotonic() > end:
                raise AssertionError("the terminal was not switched to reading key by key")
            time.sleep(0.01)

    def type(self, keys):
        os.write(self.master, keys)

    def finish(self, timeout=10.0):
        """Waits for the end of the run; gives its status and all it still wrote."""
        end = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < end:
            self._read(0.05)
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
            raise AssertionError(f"the run did not end; the screen ends with {self.screen[-400:]!r}")
        while self._read(0.05):
            pass
        os.close(self.master)
        errors = self.process.stderr.read()
        self.process.stderr.close()
        return self.process.returncode, self.screen, errors
