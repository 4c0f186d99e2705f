#include "base/stored/ZudFormeQV.h"

#include "base/planning/BaseXiQV.h"
#include "model/records/ArticlesInitiaux.h"
#include "model/records/ConvertisseursVersion.h"

namespace qv {

TypeDescriptionZudQV DescriptionZudQV(std::string ANom, TClassXiCS AClasseTable, std::vector<uint32_t> AExisteDepuis,
                                      TClasseZudXi ACourante, std::vector<TypeCoucheAncienneZudQV> AAnciennes) {
  TypeDescriptionZudQV L;
  L.Nom = std::move(ANom);
  L.ClasseTable = AClasseTable;
  L.ExisteDepuis = std::move(AExisteDepuis);
  L.Courante = ACourante;
  L.Anciennes = std::move(AAnciennes);
  return L;
}

TClasseZudXi ClasseZudSelonVersion(const TypeDescriptionZudQV& ADescription, const TypeVersion& AVersion) {
  for (const TypeCoucheAncienneZudQV& C : ADescription.Anciennes)
    if (AVersion < C.Avant) return C.Classe;
  return ADescription.Courante;
}

namespace {

TZudXi* Enregistrer(TZurUriz& AZurUriz, const TypeDescriptionZudQV& D, TClasseZudXi AClasse, int32_t ATailleMoyenne,
                    bool ACache, bool AChiffree) {
  const std::vector<uint32_t>& V = D.ExisteDepuis;
  auto E = [&](std::initializer_list<uint32_t> AVersion) {
    return AZurUriz.EnregistrerTable(AClasse, D.ClasseTable, D.Nom, AVersion, ATailleMoyenne, ACache, AChiffree);
  };
  switch (V.size()) {
    case 0: return E({});
    case 1: return E({V[0]});
    case 2: return E({V[0], V[1]});
    case 3: return E({V[0], V[1], V[2]});
    default: return E({V[0], V[1], V[2], V[3]});
  }
}

}  // namespace

TZudXi* InstancierZudQV(TZurUriz& AZurUriz, const TypeDescriptionZudQV& ADescription, int32_t ATailleMoyenne,
                        bool ACacheServeurOptimise) {
  const TypeVersion LVersion = AZurUriz.VersionBase();
  const bool LChiffree =
      ADescription.Chiffree ||
      (ADescription.ChiffreeDepuis != 0 && !(LVersion < TypeVersion::Create({ADescription.ChiffreeDepuis})));
  TZudXi* LZud = Enregistrer(AZurUriz, ADescription, ClasseZudSelonVersion(ADescription, LVersion), ATailleMoyenne,
                             ACacheServeurOptimise, LChiffree);
  TBaseXiQV* LBase = dynamic_cast<TBaseXiQV*>(AZurUriz.BaseXi());
  if (ADescription.CreerGestionnaire && LBase)
    LBase->DeclarerGestionnaireArticlesInitiaux(ADescription.ClasseTable, ADescription.CreerGestionnaire(*LBase));
  // A base of the program's own version has no dictionary: nothing to convert.
  if (LZud && LZud->Convertisseurs)
    for (const TypeConvertisseurZudQV& C : ADescription.Convertisseurs) {
      if (!(LVersion < C.Avant)) continue;
      if (C.ApresTable)
        LZud->Convertisseurs->AjouterConvertisseurPostTable(C.Nom, C.Creer(*LZud), {C.ApresTable});
      else
        LZud->Convertisseurs->AjouterConvertisseur(C.Nom, C.Creer(*LZud));
    }
  return LZud;
}

}  // namespace qv
