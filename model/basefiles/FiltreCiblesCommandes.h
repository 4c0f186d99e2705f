// The ids of the interlocutors that receive a base's modification commands, and the filter
// that keeps command messages from every other interlocutor.
#pragma once

#include <vector>

#include "comm/invocation/AbonneInterlocuteur.h"
#include "core/base/Guid.h"

namespace qv {

// Sorted, without duplicates and without the null id.
class TypeCiblesCommandes {
public:
  void Ajouter(const TGUID& AId);
  void Retirer(const TGUID& AId);
  bool Contient(const TGUID& AId) const;
  const std::vector<TGUID>& Ids() const { return FIds; }

private:
  std::vector<TGUID>::const_iterator Position(const TGUID& AId) const;
  std::vector<TGUID> FIds;
};

// Flag of a message that carries modification commands.
inline constexpr uint32_t KMessageCommandesModification = 0x40000;

class TFiltreCiblesCommandesModification : public TAbonneInterlocuteurVide {
public:
  explicit TFiltreCiblesCommandesModification(TypeCiblesCommandes& ACibles) : FCibles(ACibles) {}
  void SurSuppressionIdentifiantImage(const TGUID& AId) override { FCibles.Retirer(AId); }
  void SurEnvoiNotification(IInterlocuteur* AInterlocuteur, const TGUID& AId, int32_t AFlags, bool& ALivrer) override;

private:
  TypeCiblesCommandes& FCibles;
};

}  // namespace qv
