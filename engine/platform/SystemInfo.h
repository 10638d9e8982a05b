// What the machine says about itself: its model, processor, memory and graphics device, read once
// from the system. The graphics device is known only once a renderer has a context; the renderer
// fills it in then, and until it does the machine reports no graphics device.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class SystemInfo {
public:
    struct GraphicsDevice {
        int id = 0;
        std::string name;  // the renderer string, such as "llvmpipe (LLVM 15.0.6, 256 bits)"
        bool multiThreaded = false;
        int shaderLevel = 0;  // 33 for shading language 3.30, 45 for 4.50
        int memorySize = 0;   // MB; 0 when the driver does not tell
    };

    std::string deviceModel;
    std::string processorType;
    int processorCount = 0;
    int processorFrequency = 0;  // MHz, the highest the processor runs at; 0 when unknown
    int systemMemorySize = 0;    // MB
    GraphicsDevice graphicsDevice;

    // The machine this runs on, read the first time it is asked for.
    static const SystemInfo& Current();
    static void SetGraphicsDevice(GraphicsDevice device);

    // Reads the system files under `root` ("/" for the machine itself). Whatever is missing or
    // unreadable stays at its empty value.
    static SystemInfo Read(const std::filesystem::path& root);
};

}  // namespace engine
