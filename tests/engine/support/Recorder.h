// A behaviour that writes every lifecycle call it receives into a shared journal, for tests that
// pin the order of the engine's callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder(Journal& journal, std::string label, bool recordFrames = false)
        : journal_(journal), label_(std::move(label)), recordFrames_(recordFrames) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void Update() override { NoteFrame("Update"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    void NoteFrame(const char* what) {
        if (recordFrames_) {
            Note(what);
        }
    }

    Journal& journal_;
    std::string label_;
    bool recordFrames_;
};

}  // namespace engine::testing
