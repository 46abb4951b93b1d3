#pragma once

// The sound clips the first scene takes as it is built (the interface's clicks and cash, the
// dash crunch, every gun's shot and clacks) take a fifth of its build to make. Started
// before the window opens, the content thread makes them meanwhile, and the first scene
// only picks them up (waiting for one caught half-made). Only for a run that opens a
// window: tests and headless runs start no thread.
namespace LaunchClips {
void StartMaking();
}  // namespace LaunchClips
