#pragma once

// Tells the server that the guest's game is linked to the signed-in social account: "fb_login" names the
// guest under "user_id" and the account under "facebook_id". Sent after a link, and after each lobby login
// while linked. Nothing goes out while the two ids are one, as they are for a guest.
void SendAccountLinkRequest();
