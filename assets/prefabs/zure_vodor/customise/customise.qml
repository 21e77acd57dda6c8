import Home

ComingSoonPage {
    objectName: "customiseScreen"
    titleKey: "Customise_Title"
    textKey: "Customise_Soon"
}
