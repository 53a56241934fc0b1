#include "viewer/viewer_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/console.h"
#include "viewer/board_view.h"
#include "viewer/button_rules.h"

namespace zenthor::viewer {

namespace {

// Errors the X server reports about requests the window made (for example on
// a window another program destroyed, or on the drawing resources that went
// with it) concern only that window; Xlib's own handler would end the process.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool DisplayOpens() {
  if (fl_display != nullptr) return true;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XSetErrorHandler(IgnoreXError);
  // The toolkit takes this connection rather than opening one of its own: a
  // second attempt could still fail (the server may reset when a probing
  // client leaves), and the toolkit ends the process when it fails.
  fl_open_display(display);
  return true;
}

namespace {

constexpr int kButtonTop = 265;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 20;

// The top-level window with the board and the buttons; owns the outcome.
class ViewerWindow : public Fl_Window {
 public:
  ViewerWindow(ViewerBoard& board, const ViewerBitmaps& bitmaps, WindowPosition start, const Tracer& trace)
      : Fl_Window(start.left, start.top, kClientWidth, kClientHeight, kViewerTitle),
        board_(board), trace_(trace) {
    xclass(kViewerTitle);
    color(FL_BACKGROUND2_COLOR);
    view_ = new BoardView(board, bitmaps, trace);
    // Created in this order; the order on the screen is "<<" "<" "OK" ">" ">>".
    MakeButton(ViewerButton::kOk, 107);
    MakeButton(ViewerButton::kBack, 57);
    MakeButton(ViewerButton::kFirst, 7);
    MakeButton(ViewerButton::kForward, 157);
    MakeButton(ViewerButton::kLast, 207);
    end();
    size_range(kClientWidth, kClientHeight, kClientWidth, kClientHeight);
    callback(OnWindowClose, this);
  }

  void Open() {
    UpdateButtons();
    show();
    ButtonOf(ViewerButton::kOk)->take_focus();
    TraceButtons();
  }

  const WindowOutcome& outcome() const { return outcome_; }

  int handle(int event) override {
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
      const int key = Fl::event_key();
      if (key == FL_Enter || key == FL_KP_Enter) {
        Close(CloseReason::kOk);
        return 1;
      }
      if (key == FL_Tab) {
        MoveFocusByTab();
        return 1;
      }
      // Escape closes as the window manager's close does, keeping the
      // settings as they were.
      if (key == FL_Escape) {
        trace_("escape");
        Close(CloseReason::kOther);
        return 1;
      }
      // Left and Right step, Home and End jump, as the buttons do (and
      // nothing where the button is disabled); the buttons are not a dialog,
      // so no arrow moves the focus between them.
      const ViewerButton button = ButtonOfKey(key);
      if (button != ViewerButton::kNone) {
        if (ButtonOf(button)->active()) Press(button);
        return 1;
      }
      if (key == FL_Up || key == FL_Down) return 1;
    }
    return Fl_Window::handle(event);
  }

  // Standard input: a finished line closes the window as Enter does; its end
  // closes it as the window manager would. Read a byte at a time, so nothing
  // after the line is taken from the caller.
  void OnInputReady() {
    unsigned char byte = 0;
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (got <= 0) {
      trace_("end of input");
      // Ctrl-D on a terminal: the run is to end at the next prompt.
      platform::ConsoleEndInput();
      Close(CloseReason::kOther);
    } else if (byte == '\n') {
      trace_("line typed");
      Close(CloseReason::kOk);
    }
  }

 private:
  void MakeButton(ViewerButton which, int left) {
    auto* button = new Fl_Button(left, kButtonTop, kButtonWidth, kButtonHeight, ButtonLabel(which));
    button->callback(OnButton, this);
    buttons_[static_cast<std::size_t>(which)] = button;
  }

  static ViewerButton ButtonOfKey(int key) {
    switch (key) {
      case FL_Left: return ViewerButton::kBack;
      case FL_Right: return ViewerButton::kForward;
      case FL_Home: return ViewerButton::kFirst;
      case FL_End: return ViewerButton::kLast;
      default: return ViewerButton::kNone;
    }
  }

  Fl_Button* ButtonOf(ViewerButton which) const { return buttons_[static_cast<std::size_t>(which)]; }

  ViewerButton FocusedButton() const {
    for (std::size_t b = 0; b < buttons_.size(); ++b) {
      if (Fl::focus() == buttons_[b]) return static_cast<ViewerButton>(b);
    }
    return ViewerButton::kNone;
  }

  static void OnButton(Fl_Widget* widget, void* data) {
    auto* self = static_cast<ViewerWindow*>(data);
    for (std::size_t b = 0; b < self->buttons_.size(); ++b) {
      if (widget == self->buttons_[b]) self->Press(static_cast<ViewerButton>(b));
    }
  }

  static void OnWindowClose(Fl_Widget*, void* data) { static_cast<ViewerWindow*>(data)->Close(CloseReason::kOther); }

  void Press(ViewerButton which) {
    switch (which) {
      case ViewerButton::kOk: Close(CloseReason::kOk); return;
      case ViewerButton::kBack: Show(board_.StepBack()); break;
      case ViewerButton::kForward: Show(board_.StepForward()); break;
      case ViewerButton::kFirst: Show(board_.GoFirst()); break;
      case ViewerButton::kLast: Show(board_.GoLast()); break;
      case ViewerButton::kNone: return;
    }
    UpdateButtons();
    TraceButtons();
  }

  void Show(Redraw redraw) {
    trace_("index " + std::to_string(board_.currentIndex()));
    if (redraw == Redraw::kFull) {
      view_->RedrawAll();
    } else {
      view_->RedrawChanged(board_.changes());
    }
  }

  void UpdateButtons() {
    const ButtonStates states = ButtonStatesFor(board_.currentIndex(), board_.lastIndex());
    const ViewerButton focused = FocusedButton();
    for (std::size_t b = 0; b < buttons_.size(); ++b) {
      if (IsEnabled(static_cast<ViewerButton>(b), states)) {
        buttons_[b]->activate();
      } else {
        buttons_[b]->deactivate();
      }
    }
    const ViewerButton next = FocusAfterUpdate(focused, states);
    if (next != focused || (next != ViewerButton::kNone && Fl::focus() != ButtonOf(next))) {
      ButtonOf(next)->take_focus();
    }
  }

  void MoveFocusByTab() {
    const ButtonStates states = ButtonStatesFor(board_.currentIndex(), board_.lastIndex());
    const ViewerButton next = FocusAfterTab(FocusedButton(), states);
    if (next != ViewerButton::kNone) ButtonOf(next)->take_focus();
    trace_(std::string("focus ") + ButtonLabel(FocusedButton()));
  }

  void TraceButtons() const {
    if (!trace_.enabled()) return;
    std::string line = "buttons";
    for (std::size_t b = 0; b < buttons_.size(); ++b) {
      line += std::string(" ") + ButtonLabel(static_cast<ViewerButton>(b)) + (buttons_[b]->active() ? "=on" : "=off");
    }
    line += std::string(" focus ") + ButtonLabel(FocusedButton());
    trace_(line);
  }

  void Close(CloseReason reason) {
    if (!shown()) return;
    outcome_ = {reason, {x(), y()}};
    trace_(std::string(reason == CloseReason::kOk ? "close ok" : "close other") + " left " + std::to_string(x()) +
           " top " + std::to_string(y()));
    hide();
  }

  ViewerBoard& board_;
  const Tracer& trace_;
  BoardView* view_ = nullptr;
  std::array<Fl_Button*, 5> buttons_{};
  WindowOutcome outcome_;
};

void OnStandardInput(FL_SOCKET, void* data) { static_cast<ViewerWindow*>(data)->OnInputReady(); }

}  // namespace

WindowOutcome RunViewerWindow(ViewerBoard& board, const ViewerBitmaps& bitmaps, WindowPosition start,
                              const Tracer& trace) {
  const Bitmap iconBitmap = LoadBitmapResource("ChessIcon");
  std::vector<std::uint8_t> iconBytes;
  for (const Rgb& pixel : iconBitmap.pixels) iconBytes.insert(iconBytes.end(), {pixel.r, pixel.g, pixel.b});
  Fl_RGB_Image icon(iconBytes.data(), iconBitmap.width, iconBitmap.height, 3);

  auto window = std::make_unique<ViewerWindow>(board, bitmaps, start, trace);
  window->icon(&icon);
  // Standard input is watched only when it is open, and is not the display's
  // own connection (which takes descriptor 0 when the program was started
  // with standard input closed).
  const bool watchInput = ::fcntl(STDIN_FILENO, F_GETFD) != -1 && ConnectionNumber(fl_display) != STDIN_FILENO;
  if (watchInput) Fl::add_fd(STDIN_FILENO, FL_READ, OnStandardInput, window.get());
  window->Open();
  while (window->shown()) Fl::wait();
  if (watchInput) Fl::remove_fd(STDIN_FILENO, FL_READ);
  const WindowOutcome outcome = window->outcome();
  window.reset();
  Fl::flush();
  return outcome;
}

}  // namespace zenthor::viewer
