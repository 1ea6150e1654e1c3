#pragma once
// The settings records read from the text resources under "XMLs/". Start-up
// keeps the loaded "Settings" record; nothing reads its values yet.
#include <memory>
#include <string>

class XML_Settings {
public:
    struct Product {
        std::string name, version, packageName, textureSize, encryptAssets, handleDeactivateEvent, language;
    };
    struct Publishing {
        std::string platform, publisher, networkAds, externalAds;
    };
    struct Debug {
        bool showStats = false;
        bool trainingMode = false;
    };
    struct Support {
        std::string devName, devWebsite, devSupport;
    };

    Product product;
    Publishing publishing;
    Debug debug;
    Support support;

    // The record in "XMLs/" + path; null when the text is not XML or its root
    // is not "Settings". A missing resource throws like every missing resource.
    static std::unique_ptr<XML_Settings> Load(const std::string& path);
};

// The same kind of record with the root "xml"; nothing uses it.
class TEMPLATE {
public:
    struct Product {
        std::string name;
    };
    Product product;

    static std::unique_ptr<TEMPLATE> Load(const std::string& path);
};
