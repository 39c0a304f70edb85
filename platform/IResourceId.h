#pragma once

// The id of a resource in the program's own resources.
class IResourceId {
public:
    IResourceId(unsigned long id) : id_(id) {}
    unsigned long id() const { return id_; }

private:
    unsigned long id_;
};
