#pragma once
// Lets the framework log name the list and Action a line came from (TavoDebug's suffix).

namespace Tavo {

// Installs how TavoDebug describes lists and Actions. Idempotent; the registries call it when they
// are created, so it is in place whenever lists can run.
void InstallActionDescriber();

}  // namespace Tavo
