#pragma once

// Which page the VIP scene opens on.
enum Panel_Type { Panel_Type_Vip = 0, Panel_Type_Recharge = 1 };
