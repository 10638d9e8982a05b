#include "engine/render/FlatMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

FlatMeshBuilder::FlatMeshBuilder(std::string name) {
    mesh_->name = std::move(name);
}

void FlatMeshBuilder::Polygon(std::vector<Vec3> corners, const Vec3& outward) {
    corners.erase(std::unique(corners.begin(), corners.end(),
                              [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-7f; }),
                  corners.end());
    while (corners.size() > 1 && glm::distance(corners.front(), corners.back()) < 1e-7f) {
        corners.pop_back();
    }
    if (corners.size() < 3) {
        return;
    }
    Vec3 normal{0.0f};
    for (size_t i = 0; i < corners.size(); ++i) {
        normal += glm::cross(corners[i] - corners[0], corners[(i + 1) % corners.size()] - corners[0]);
    }
    if (glm::length(normal) < 1e-12f) {
        return;
    }
    if (glm::dot(normal, outward) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
        normal = -normal;
    }
    normal = glm::normalize(normal);
    const auto first = static_cast<uint32_t>(mesh_->positions.size());
    for (const Vec3& corner : corners) {
        mesh_->positions.push_back(corner);
        mesh_->normals.push_back(normal);
    }
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh_->indices.insert(mesh_->indices.end(), {first, first + i, first + i + 1});
    }
}

void FlatMeshBuilder::Lathe(const std::vector<ProfilePoint>& profile, int segments, bool closed, float scaleX,
                            float scaleZ) {
    if (profile.size() < 2 || segments < 3) {
        return;
    }
    constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
    std::vector<std::vector<Vec3>> rings;
    for (const ProfilePoint& point : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int s = 0; s < segments; ++s) {
            const float angle = Turn * static_cast<float>(s) / static_cast<float>(segments);
            ring.push_back(
                {point.radius * std::cos(angle) * scaleX, point.y, point.radius * std::sin(angle) * scaleZ});
        }
    }
    const size_t count = profile.size();
    const size_t spans = closed ? count : count - 1;
    for (size_t p = 0; p < spans; ++p) {
        const size_t q = (p + 1) % count;
        // The path's outward side: its direction turned a quarter towards the outside.
        const float rise = profile[q].y - profile[p].y;
        const float widen = profile[q].radius - profile[p].radius;
        for (int s = 0; s < segments; ++s) {
            const int t = (s + 1) % segments;
            const float angle = Turn * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            const Vec3 radial{std::cos(angle) * scaleZ, 0.0f, std::sin(angle) * scaleX};
            const Vec3 outward = radial * rise - Vec3{0.0f, widen, 0.0f};
            Polygon({rings[p][s], rings[p][t], rings[q][t], rings[q][s]}, outward);
        }
    }
    if (!closed) {
        if (profile.front().radius > 0.0f) {
            Polygon(rings.front(), {0.0f, -1.0f, 0.0f});
        }
        if (profile.back().radius > 0.0f) {
            Polygon(rings.back(), {0.0f, 1.0f, 0.0f});
        }
    }
}

std::shared_ptr<Mesh> FlatMeshBuilder::Finish() {
    return std::move(mesh_);
}

void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to,
               int steps, float stretchY) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float reach = radius * std::sin(angle);
        // The poles sit exactly on the axis, so that their faces close up into a point.
        profile.push_back(
            {reach < radius * 1e-5f ? 0.0f : reach, centreY - radius * std::cos(angle) * stretchY});
    }
}

}  // namespace engine
