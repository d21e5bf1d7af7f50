// The main form as the input functions' commands see it: its records, lamp tests, switch grid, rescan, the
// parking-brake flag and the FSUIPC client. GUI thread.
#include <memory>

#include "controller/aircraft/command_translation.h"
#include "controller/aircraft/fsuipc_client.h"
#include "controller/aircraft/input_commands.h"
#include "controller/app/zedarave.h"

namespace trelvik {

namespace {

// Lets RunInputAssignments act on the form through the InputCommandHost interface. It holds
// nothing but a reference, so the records and flags it hands out are the form's own: a write
// through ParkingBrakeSent or SimDetected changes the form at once.
class FormInputCommandHost final : public aircraft::InputCommandHost {
 public:
  explicit FormInputCommandHost(TZedArave& form) : form_(form) {}

  const aircraft::InputRecords& Inputs() const override { return form_.input_assignments; }
  void SendCommand(const std::string& command) override { aircraft::TranslateAndSendCommand(command); }
  void LightTest(bool on) override { form_.light_test(on ? 1 : 0); }
  // Differs from LightTest in its reach: light_test2 passes over the slots whose model is a relay
  // model.
  void LightTest2(bool on) override { form_.light_test2(on ? 1 : 0); }
  void WriteSwitchStates() override {
    // An unset hook is skipped; BuildMonitorPage points it at FillSwitchGrid.
    if (form_.write_switch_states) form_.write_switch_states();
  }
  void Rescan() override { form_.Button11Click(); }
  bool& ParkingBrakeSent() override { return form_.parking_brake_sent; }
  bool& SimDetected() override { return form_.sim_detected; }
  std::uint32_t FsuipcWrite(std::uint32_t offset, std::uint32_t size, const void* data) override {
    std::uint32_t result = 0;
    aircraft::FpcWrite(offset, size, data, result);
    return result;
  }
  std::uint32_t FsuipcProcess() override {
    std::uint32_t result = 0;
    aircraft::FpcProcess(result);
    return result;
  }

 private:
  TZedArave& form_;
};

}  // namespace

void TZedArave::InstallInputCommands() {
  run_input_assignments = [this](const std::string& board, std::int32_t number, std::int32_t state) {
    // The host lives for one call, since it carries nothing between events. The lambda captures
    // this, so the form must outlive the callback.
    FormInputCommandHost host(*this);
    aircraft::RunInputAssignments(host, board, number, state);
  };
}

}  // namespace trelvik
