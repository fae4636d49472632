#pragma once

#include <memory>
#include <vector>

namespace Tolvane {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
  virtual void Undo() = 0;
};

/// Runs commands and keeps them, to undo them in the order in which they ran.
class CommandProcessor {
 public:
  /// `maxCount` only reserves room: it is no limit.
  explicit CommandProcessor(size_t maxCount) { commands.reserve(maxCount); }

  void Process(std::shared_ptr<ICommand> command) {
    commands.push_back(command);
    command->Execute();
  }

  /// The oldest command, if there is one.
  void Undo() {
    if (commands.empty()) return;
    const std::shared_ptr<ICommand> oldest = std::move(commands.front());
    commands.erase(commands.begin());
    oldest->Undo();
  }

 private:
  std::vector<std::shared_ptr<ICommand>> commands;
};

}  // namespace Tolvane
