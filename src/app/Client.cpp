#include "app/Client.h"

Client::Client(rt::Runtime& runtime)
    : rt(runtime), MainForm([this] { return std::make_unique<::MainForm>(rt); }),
      Score([this] { return std::make_unique<ScoreForm>(rt); }) {}
