// PressWatch: whether a press of the left button on a control and its release make a click. A click is a press
// and a release on the control with nothing between: a window that took the activation from a form while the
// button was down (a message box a handler showed as the press moved the focus, or a timer's box while the
// button was held) leaves the press no click, whatever its release. One comparison, made while the release is
// handled: the activations the forms lost by then against those lost by the press. GUI thread only.
#pragma once

namespace fw {

class PressWatch {
 public:
  // A press of the left button on the control begins.
  void Pressed() {
    pressed_ = true;
    lostAtPress_ = activationsLost_;
  }
  // While the release of the left button is handled (the press ends with it).
  class Release {
   public:
    explicit Release(PressWatch& watch) : watch_(watch) { watch_.releasing_ = true; }
    ~Release() {
      watch_.releasing_ = false;
      watch_.pressed_ = false;
    }
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;

   private:
    PressWatch& watch_;
  };
  // True while a release is handled whose press something came between: it makes no click.
  bool ReleaseOfAnInterruptedPress() const { return releasing_ && pressed_ && lostAtPress_ != activationsLost_; }

  // A form lost the activation to another window.
  static void ActivationLost() { ++activationsLost_; }

 private:
  static inline unsigned long activationsLost_ = 0;
  bool pressed_ = false;
  bool releasing_ = false;
  unsigned long lostAtPress_ = 0;
};

}  // namespace fw
