import Home

// Another player's profile, opened from the friends, the requests, the viewers and the suggestions.
ProfilePopup { controller: "FriendProfileManager" }
