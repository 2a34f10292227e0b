// The owner checks of window creation and the stacking order.
#include "platform/window/WindowTree.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace platform {

// Decides which owner a new window gets and in which order the visible windows stand. The order is
// built in steps: each entry gets a layer number, the distinct layers are sorted, and each layer
// is then written out with every window directly followed by the windows it owns in that layer.
// Both functions work on their arguments alone and keep nothing between calls.
bool AcceptWindowOwner(const WindowSpec& spec, bool ownerExists, WindowId& owner, const char*& reason) {
    owner = 0;
    if (spec.kind != WindowKind::Frame && spec.owner != 0) {
        if (!ownerExists) {
            reason = "the owner window does not exist";
            return false;
        }
        owner = spec.owner;
    }
    if (spec.kind == WindowKind::Dialog && owner == 0) {
        reason = "a dialog needs an owner window";
        return false;
    }
    return true;
}

std::vector<WindowId> ComputeStackingOrder(const std::vector<StackEntry>& raised) {
    std::unordered_map<WindowId, const StackEntry*> byId;
    for (const StackEntry& entry : raised) {
        byId[entry.id] = &entry;
    }
    // A window's layer: its own modal rank or its owner's layer, whichever is higher, so what a modal
    // window owns stands with it. Popups stand above every layer.
    std::unordered_map<WindowId, uint64_t> layers;
    std::function<uint64_t(const StackEntry&, size_t)> layerOf = [&](const StackEntry& entry, size_t depth) {
        if (const auto known = layers.find(entry.id); known != layers.end()) {
            return known->second;
        }
        uint64_t layer = entry.popup ? UINT64_MAX : entry.modalRank;
        const auto owner = byId.find(entry.owner);
        // The depth limit ends the recursion when owners form a loop; a real chain is never longer
        // than the list.
        if (owner != byId.end() && depth < raised.size()) {
            layer = std::max(layer, layerOf(*owner->second, depth + 1));
        }
        layers[entry.id] = layer;
        return layer;
    };
    std::vector<uint64_t> order;
    for (const StackEntry& entry : raised) {
        order.push_back(layerOf(entry, 0));
    }
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    std::vector<WindowId> stacked;
    std::function<void(const StackEntry&, uint64_t)> emit = [&](const StackEntry& entry, uint64_t layer) {
        stacked.push_back(entry.id);
        for (const StackEntry& child : raised) {
            if (child.owner == entry.id && child.id != entry.id && layers[child.id] == layer) {
                emit(child, layer);
            }
        }
    };
    for (const uint64_t layer : order) {
        for (const StackEntry& entry : raised) {
            if (layers[entry.id] != layer) {
                continue;
            }
            const auto owner = byId.find(entry.owner);
            // A window whose owner is in the same layer is written by emit for that owner, so only
            // the others start here. With frame 1 and its modal dialog 2 of rank 1, the layers are
            // 0 and 1; the dialog starts its own layer and the result is 1, 2.
            if (owner == byId.end() || layers[entry.owner] != layer) {
                emit(entry, layer);
            }
        }
    }
    return stacked;
}

} // namespace platform
