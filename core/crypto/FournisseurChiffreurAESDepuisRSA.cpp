#include "core/crypto/FournisseurChiffreurAESDepuisRSA.h"

namespace qv {

TRef<IChiffreur> TFournisseurChiffreurAESDepuisRSA::GetChiffreur(const std::string& AEmpreinteCertificat,
                                                                 const TypeOctets& ABlocCle) {
  const TypeEmpreinteSha1 LEmpreinte = CalculerSha1Octets(ABlocCle);
  for (const auto& LInfos : FCache)
    if (LInfos.EmpreinteInfosAES == LEmpreinte) return LInfos.Chiffreur;
  TRef<IChiffreur> LChiffreur = DechiffrerCle(AEmpreinteCertificat, ABlocCle);
  if (FCache.size() >= KTailleMaxCache) FCache.erase(FCache.begin());
  FCache.push_back({LChiffreur, LEmpreinte});
  return LChiffreur;
}

void TFournisseurChiffreurAESDepuisRSA::GetInfosChiffrement(TRef<IChiffreur>& AChiffreur, std::string& AEmpreinteCertificat,
                                                            TypeOctets& ABlocCle) {
  AChiffreur = FChiffreur;
  AEmpreinteCertificat = EmpreinteSha1EnChaine(FEmpreinteCertificat);
  ABlocCle = FBlocCleChiffre;
}

TFournisseurChiffreurAESDepuisRSAServeur::TFournisseurChiffreurAESDepuisRSAServeur(
    TRef<IGestionChiffrementRSACertificat> AGestion)
    : FGestionChiffrementRSACertificat(std::move(AGestion)) {
  const TypeOctets LBloc = NouveauBlocCle();
  FChiffreur = ChiffreurDeBlocCle(LBloc);
  FBlocCleChiffre = FGestionChiffrementRSACertificat->Chiffrer(LBloc, false, FEmpreinteCertificat);
}

TRef<IChiffreur> TFournisseurChiffreurAESDepuisRSAServeur::DechiffrerCle(const std::string& AEmpreinteCertificat,
                                                                        const TypeOctets& ABlocCle) {
  const TypeEmpreinteSha1 LEmpreinte = ChaineEnEmpreinteSha1(AEmpreinteCertificat);
  return ChiffreurDeBlocCle(FGestionChiffrementRSACertificat->Dechiffrer(ABlocCle, LEmpreinte));
}

}  // namespace qv
