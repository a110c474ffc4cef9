#pragma once
// What the static and the vertex-animated model readers share: node textures, texture
// vertices, faces and the linking of the node tree.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/modelmesh.h"

class CTexture;
class LEReader;

namespace modelparts {

constexpr size_t kFaceSize = 24;
constexpr size_t kShortFaceSize = 20;  // without the smoothing group
constexpr size_t kTexVertexSize = 12;
constexpr size_t kShortTexVertexSize = 8;  // without the colour

// The start of a node: its name, its parent's name and its textures (a count, then indices into the
// model's texture names), each taken from the texture cache and locked. False for an index outside
// the names or input that ends first.
bool ReadNodeHead(LEReader& in, const std::vector<std::string>& textureNames, std::string& name, std::string& parent,
                  std::vector<CTexture*>& textures);
// Unlocks and hands back what AcquireTextures gave.
void ReleaseTextures(std::vector<CTexture*>& textures);

// count records, appended; short records get the colour 0xFFFFFFFF.
bool ReadTexVertices(LEReader& in, int32_t count, bool withColor, std::vector<CTexVertex>& out);
// A count, then the faces; short faces get smoothing group 0. Every corner must name one of the
// vertices and texture vertices, and every group must be 0..31.
bool ReadFaces(LEReader& in, bool withGroup, size_t vertexCount, size_t texVertexCount,
               std::vector<CModelFace>& out);

// Sets parent and children from the parent names: the first node of that name becomes the parent.
// A name that names no node, or a link that would close a loop, leaves the node a root.
template <class Node>
void LinkTree(const std::vector<std::unique_ptr<Node>>& nodes) {
  std::unordered_map<std::string, Node*> first;
  for (const auto& node : nodes) first.emplace(node->name, node.get());
  for (const auto& node : nodes) {
    if (node->parentName.empty()) continue;
    auto found = first.find(node->parentName);
    Node* parent = found == first.end() ? nullptr : found->second;
    bool loop = false;
    for (Node* up = parent; up && !loop; up = up->parent) loop = up == node.get();
    if (!parent || loop) continue;
    node->parent = parent;
    parent->children.push_back(node.get());
  }
}

}  // namespace modelparts
