#pragma once

#include <functional>

namespace engine {

// The store's in-app review prompt.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    // Asks for the prompt; the answer comes on a later frame: whether the review flow was launched.
    virtual void RequestReview(std::function<void(bool launched)> onDone) = 0;
};

}  // namespace engine
