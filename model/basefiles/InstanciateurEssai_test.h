// What the instanciator and list tests share: an instanciator of small bases over the test
// tables of the record model, each base with an interlocutor of its own, and a public
// interlocutor of the program.
#pragma once

#include "model/basefiles/InstanciateurBase.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/records/BaseEssai_test.h"

namespace qv::test {

inline constexpr int32_t KGenrePublic = 1;
inline constexpr int32_t KGenreBase = 2;

inline TRef<IInterlocuteur> NouvelInterlocuteur(int32_t AFonctions, bool AEstImage = false) {
  return InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(AFonctions, nullptr, nullptr, false, TGUID{}, nullptr, AEstImage));
}

class TInstanciateurEssai : public TCustomInstanciateurBase {
public:
  explicit TInstanciateurEssai(TRef<IAfficheurTrace> AAfficheur = nullptr)
      : TCustomInstanciateurBase(nullptr, ApplicationEssai(), std::move(AAfficheur)),
        FPublic(NouvelInterlocuteur(KGenrePublic)) {}
  ~TInstanciateurEssai() override { FPublic->SetConnecte(false); }

  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override {
    ++FCreations;
    ABaseXi = Creer<TBaseEssai>();
    if (FRefuserCreation) throw Exception("création refusée");
    AZurUriz = Creer<TZurUriz>(ANumero, ABaseXi, 0u, Application(), ".qvb", ListeZudFormatterClassQV(),
                               TRef<IPersonnalisationZurUriz>(this));
    AZurUriz->AffecterInterlocuteur(NouvelInterlocuteur(KGenreBase));
  }
  // Nil: the base's own files.
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* /*AZurUriz*/) override { return nullptr; }
  IInterlocuteur* InterlocuteurPublic() override { return FPublic.Get(); }

  static TypeApplicationZurUriz ApplicationEssai() {
    TypeApplicationZurUriz L;
    L.VersionProduit.Numeros = {2024, 3, 1, 0};
    L.Produit = PVX_QV;
    L.Genre = DIZ_ServeurDonnees;
    return L;
  }

  TRef<IInterlocuteur> FPublic;
  int FCreations = 0;
  bool FRefuserCreation = false;
};

}  // namespace qv::test
