#pragma once
#include <string>

namespace Project::Scripts::Economy {

// Anything the player can own or use; its name is unique and doubles as its store key.
// Every product is listed in a process-wide registry by name while it lives.
class Product {
public:
    // Throws std::invalid_argument for an empty name or one already registered.
    explicit Product(std::string name);
    virtual ~Product();
    Product(const Product&) = delete;
    Product& operator=(const Product&) = delete;

    const std::string& Name() const { return name_; }
    // Whether the player may use it: owned, or given away.
    virtual bool IsAvailable() const = 0;

    // The registered product of that name if it is a T, else nullptr.
    template <class T>
    static T* Get(const std::string& name) {
        return dynamic_cast<T*>(Find(name));
    }
    static Product* Find(const std::string& name);
    static int Count();

private:
    std::string name_;
};

}  // namespace Project::Scripts::Economy
