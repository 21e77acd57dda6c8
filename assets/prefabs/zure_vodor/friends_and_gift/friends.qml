import Home

ComingSoonPage {
    objectName: "friendsScreen"
    titleKey: "Friends_Title"
    textKey: "Friends_Soon"
    picture: "Sprites/Icons/friends"
}
