import Home

ComingSoonPage {
    objectName: "shopScreen"
    titleKey: "SHOP"
    textKey: "Shop_Soon"
    picture: "Sprites/Icons/shop"
}
