#include "base/stored/ZudTableQV_EnAttente.h"

#include <new>

#include "base/stored/ReferencesParGenre.h"
#include "core/serialisation/SerialisateurParametreRecord.h"
#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {

namespace {

class TSerialisateurChaineChiffreeStockee : public TSerialisateurParametre {
  QV_CLASSE_SERIALISABLE(TSerialisateurChaineChiffreeStockee, TSerialisateurParametre)
  explicit TSerialisateurChaineChiffreeStockee(bool = true) {}
  explicit TSerialisateurChaineChiffreeStockee(TRef<IChiffreurBase> AChiffreurBase)
      : FChiffreurBase(std::move(AChiffreurBase)) {}

  void CopierValeur(const void* ASource, void* ADestination, bool) override {
    *static_cast<TypeChaineChiffree*>(ADestination) = *static_cast<const TypeChaineChiffree*>(ASource);
  }
  void RazValeur(void* AAdresse, bool) override { *static_cast<TypeChaineChiffree*>(AAdresse) = TypeChaineChiffree(); }
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation,
                    bool) override {
    TypeZudChaineChiffree L;
    L.DepuisChaineChiffree(*static_cast<const TypeChaineChiffree*>(AConteneur.AdresseValeur()));
    L.Ecrire(AFormateur);
  }
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation,
                  bool) override {
    const TypeZudChaineChiffree L = TypeZudChaineChiffree::Lire(AFormateur);
    *static_cast<TypeChaineChiffree*>(AConteneur.AdresseValeur()) =
        FChiffreurBase ? L.EnChaineChiffree(FChiffreurBase) : TypeChaineChiffree::CreateValChiffree(L.FValeurChiffree);
  }
  int32_t GetTaille() override { return sizeof(TypeChaineChiffree); }
  int32_t GetAlignement() override { return alignof(TypeChaineChiffree); }
  bool EstTypeGere() override { return true; }
  void ConstruireValeur(void* AAdresse) override { new (AAdresse) TypeChaineChiffree(); }
  void DetruireValeur(void* AAdresse) override { static_cast<TypeChaineChiffree*>(AAdresse)->~TypeChaineChiffree(); }

private:
  TRef<IChiffreurBase> FChiffreurBase;
};

// Records are rebuilt here so that an enciphered string at any depth gets its stored form.
TRef<ISerialisateurParametre> SerialisateurChampStocke(const TInfoType& AType, const TRef<IChiffreurBase>& AChiffreur) {
  if (&AType == &InfoType<TypeChaineChiffree>())
    return TRef<ISerialisateurParametre>(Creer<TSerialisateurChaineChiffreeStockee>(AChiffreur));
  if (AType.Genre == tkRecord && !AType.Champs.empty()) return SerialisateurStockeEnAttente(AType, AChiffreur);
  return SerialisateurDepuisType(AType);
}

}  // namespace

TRef<ISerialisateurParametre> SerialisateurStockeEnAttente(const TInfoType& AType, TRef<IChiffreurBase> AChiffreurBase) {
  auto* L = Creer<TSerialisateurParametreRecord>(true);
  TRef<ISerialisateurParametre> LRef(L);
  L->Taille = static_cast<int32_t>(AType.Taille);
  L->CreerInfoChamps(static_cast<int32_t>(AType.Champs.size()));
  for (size_t I = 0; I < AType.Champs.size(); ++I) {
    const TInfoChampEnregistrement& C = AType.Champs[I];
    TRef<ISerialisateurParametre> S = C.Type ? SerialisateurChampStocke(*C.Type, AChiffreurBase) : nullptr;
    if (!S) throw Exception(Formater("Pas de sérialisateur pour le champ %s", {C.Nom}));
    L->InfoChamps[I].Nom = C.Nom;
    L->InfoChamps[I].Offset = static_cast<int32_t>(C.Offset);
    L->InfoChamps[I].Serialisateur = S;
  }
  L->DetecterCompacite();
  return LRef;
}

void ConvertirReferencesEnAttente(TZudXi& AZud, void* ARecord, bool AVersIdents, TRef<IResultat>& AResultat) {
  auto* LTable = AZud.Table() ? dynamic_cast<TXiClientServeur_*>(&AZud.Table()->Xi()) : nullptr;
  if (!LTable) return;
  for (TReferencement* R : LTable->Referencements()) {
    auto* LReference = dynamic_cast<TImplReferencement*>(R);
    if (!LReference || LReference->ParIdent()) continue;
    R->TransformerReference(ARecord, [&](TXiClientServeur_* ACible, uint32_t AValeur, bool, bool ANullAutorise,
                                         const TAccepterClasseCible&) -> uint32_t {
      if (AValeur == 0) return 0;
      TReferencesTable LCible(*ACible);
      if (AVersIdents)
        return static_cast<uint32_t>(IdentArticleDepuisNumero(&LCible, AValeur, !ANullAutorise, AZud, AResultat));
      return NumeroArticleDepuisIdent(&LCible, static_cast<int32_t>(AValeur), !ANullAutorise, &AZud, AResultat);
    });
  }
}

TZudXi* EnregistrerTableQV(TZurUriz& AZurUriz, TClasseZudXi AClasse, TClassXiCS AClasseTable,
                           const TypeInscriptionZudQV& I) {
  const auto& V = I.Version;
  auto Enregistrer = [&](std::initializer_list<uint32_t> AVersion) {
    return AZurUriz.EnregistrerTable(AClasse, AClasseTable, I.Nom, AVersion, I.TailleMoyenne, I.CacheServeurOptimise,
                                     false);
  };
  switch (I.NombreNumeros) {
    case 1: return Enregistrer({V[0]});
    case 2: return Enregistrer({V[0], V[1]});
    case 3: return Enregistrer({V[0], V[1], V[2]});
    default: return Enregistrer({V[0], V[1], V[2], V[3]});
  }
}

}  // namespace qv
